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

}  // namespace bake
