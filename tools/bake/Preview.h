#pragma once

#include <filesystem>
#include <string>

namespace bake {

struct PreviewOptions {
    std::filesystem::path sheet;
    std::filesystem::path output;
    /// Only pictures with this in their name are shown.
    std::string match = {};
    std::string background = "#5b6270";
};

/// Writes a PNG that shows the pictures of a sheet side by side with their names. Returns false after logging an error.
bool WritePreview(const PreviewOptions& options);

/// Writes each picture of a sheet into `folder` as a PNG of its own, named after the picture, at its baked size, for
/// what lies outside the game, such as its icons. Returns false after logging an error.
bool WritePictures(const std::filesystem::path& sheet, const std::filesystem::path& folder);

}  // namespace bake
