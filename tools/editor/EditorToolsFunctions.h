#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "tools/bake/Image.h"

/// Swatches and folder listings for authoring tools. The game uses none of it.
namespace editor::EditorToolsFunctions {

// Swatches of one pixel, for the backs of buttons.

bake::Image GetTextureGreen(bool selected);
bake::Image GetTextureRed(bool selected);
bake::Image GetTextureGray(bool selected);
bake::Image GetTextureByColor(engine::Color color);

/// Turns every backslash into a slash.
std::string NormalizePath(std::string_view path);
std::string GetDirectoryName(std::string_view path);

// An asset path, with or without "Assets/", names a folder under `dataFolder`. One that leads out of it throws.

void CreatePathIfNeeded(const std::filesystem::path& dataFolder, std::string_view path);
/// Sorted; empty for a folder that does not exist.
std::vector<std::string> GetFolderNames(const std::filesystem::path& dataFolder, std::string_view path);
std::vector<std::string> GetFileNames(const std::filesystem::path& dataFolder, std::string_view path);

}  // namespace editor::EditorToolsFunctions
