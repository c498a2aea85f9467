/*
 * Makes one-pixel swatches and works on folders below a data folder. Calls that create or list
 * folders pass through Resolve first, which turns an asset path into a real one and rejects paths
 * that climb out. The listings then share one helper that differs only in the file type it keeps.
 */
#include "tools/editor/EditorToolsFunctions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/Words.h"
#include "tools/editor/ColorExtensions.h"

namespace editor::EditorToolsFunctions {
namespace {

namespace fs = std::filesystem;

// value() throws if the text is no colour, so callers must pass a valid one, as the literals below
// are.
bake::Image Swatch(std::string_view hex) {
    return GetTextureByColor(ColorExtensions::ConvertHexToColor(hex).value());
}

fs::path Resolve(const fs::path& dataFolder, std::string_view path) {
    const std::string normalized = NormalizePath(path);
    fs::path below;
    for (const std::string_view folder : engine::SplitWords(normalized, "/")) {
        // "Assets" is dropped before the path is simplified, so "Assets/../x" counts as "../x" and
        // is refused.
        if (folder != "Assets") below /= folder;
    }
    below = below.lexically_normal();
    // After normalizing, any ".." that could not be resolved stands in front, so looking at the
    // first part is enough: "a/../../b" has become "../b".
    if (!below.empty() && *below.begin() == "..") throw std::invalid_argument(normalized + " leaves the data folder");
    return dataFolder / below;
}

std::vector<std::string> ListNames(const fs::path& folder, fs::file_type type) {
    std::vector<std::string> names;
    // Without this check the iterator would throw for a missing folder.
    if (!fs::is_directory(folder)) return names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // status() follows symbolic links, so a link to a file is listed as a file.
        if (entry.status().type() == type) names.push_back(entry.path().filename());
    }
    // The iterator gives entries in no specified order.
    std::ranges::sort(names);
    return names;
}

}  // namespace

bake::Image GetTextureGreen(bool selected) {
    return Swatch(selected ? "#409A26" : "#63D942");
}

bake::Image GetTextureRed(bool selected) {
    return Swatch(selected ? "#C45149" : "#D9665E");
}

bake::Image GetTextureGray(bool selected) {
    return Swatch(selected ? "#979797" : "#C8C8C8");
}

bake::Image GetTextureByColor(engine::Color color) {
    return {1, 1, ColorExtensions::ConvertColorToColor32(color)};
}

std::string NormalizePath(std::string_view path) {
    std::string normalized(path);
    std::ranges::replace(normalized, '\\', '/');
    return normalized;
}

// "a\b.png" gives "a"; a bare file name gives an empty text.
std::string GetDirectoryName(std::string_view path) {
    return fs::path(NormalizePath(path)).parent_path();
}

void CreatePathIfNeeded(const fs::path& dataFolder, std::string_view path) {
    fs::create_directories(Resolve(dataFolder, path));
}

std::vector<std::string> GetFolderNames(const fs::path& dataFolder, std::string_view path) {
    return ListNames(Resolve(dataFolder, path), fs::file_type::directory);
}

std::vector<std::string> GetFileNames(const fs::path& dataFolder, std::string_view path) {
    return ListNames(Resolve(dataFolder, path), fs::file_type::regular);
}

}  // namespace editor::EditorToolsFunctions
