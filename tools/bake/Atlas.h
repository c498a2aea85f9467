#pragma once

#include <array>

#include "tools/bake/Image.h"
#include "tools/bake/Job.h"

namespace bake {

/// A drawn picture on its way into an atlas. Size and slice are in game units.
struct Sprite {
    std::string name;
    std::array<double, 2> size{};
    std::array<double, 4> slice{};
    Image image;
};

/// Writes `stem`.atlas and the pages that it lists.
void WriteAtlas(Job& job, const std::string& stem, std::vector<Sprite> sprites);

}  // namespace bake
