#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Numbers.h"
#include "engine/base/Math.h"
#include "tools/bake/Image.h"

/// Swatches and folder listings for authoring tools. The game uses none of it.
namespace editor::EditorToolsFunctions {

/// How tools read numbers: as the game reads its stored ones.
inline const ::NumberStyle& NumberStyle() {
    return Globals::gTryParseNumberStyle;
}
inline const NumberCulture& CultureInfo() {
    return Globals::gTryParseCulture;
}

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

// The engine's editor keeps records of its assets and a list of build defines. No such editor runs here, and these do
// what they do outside it: nothing, with an empty text, false or none for an answer.

inline void Save() {}
inline void SetDirty(std::string_view /*asset*/) {}
inline std::string GetAssetsPath() {
    return {};
}
inline std::string GetPathToParentFolder(std::string_view /*path*/) {
    return {};
}
inline std::optional<std::string> LoadAssetRecord(std::string_view /*path*/) {
    return std::nullopt;
}
inline std::optional<std::string> CreateAssetRecord(std::string_view /*path*/) {
    return std::nullopt;
}
inline bool RemoveAssetRecord(std::string_view /*path*/) {
    return false;
}
inline bool DeleteFileFolder(std::string_view /*path*/) {
    return false;
}
inline void DrawLine() {}
inline bool CheckDefineEnable(std::string_view /*define*/) {
    return false;
}
inline void SwitchEnableDefine(std::string_view /*define*/) {}
inline void SetEnableDefine(std::string_view /*define*/, bool /*enabled*/) {}
inline void ClearAllDefine() {}

}  // namespace editor::EditorToolsFunctions
