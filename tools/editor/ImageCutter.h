#pragma once

#include <filesystem>

#include "tools/bake/Image.h"

namespace editor {

/// Cuts a wide backdrop into upright strips, one PNG file each.
struct ImageCutter {
    /// Writes "Resources/images/cutted_back/back_part_N.png" under `dataFolder`, from the left; the last strip takes
    /// what remains. False for wrong settings. Throws when a file cannot be written.
    bool CutBack(const std::filesystem::path& dataFolder) const;

    bake::Image _imageForCut;
    /// The width of a strip, in pixels.
    int _stepX = 0;
};

}  // namespace editor
