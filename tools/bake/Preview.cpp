/*
 * Draws the pictures of a single sheet outside a full bake, either onto one labelled page or into
 * a PNG each. Both entry points go through DrawLooseSheet, which sets up the sources and the job
 * that DrawSheet needs. Whatever fails below them arrives as an exception and is turned into a
 * report and a false result there.
 */
#include "tools/bake/Preview.h"

#include <algorithm>

#include "engine/data/Words.h"
#include "tools/bake/Failure.h"
#include "tools/bake/Sheet.h"
#include "tools/bake/Svg.h"

namespace bake {
namespace {

constexpr int kMaxWidth = 2000;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 20;
constexpr int kLetterWidth = 8;

struct Cell {
    int left, top, width;
};

/// Imports are written from the folder that holds `Images`. A sheet that lies elsewhere borrows ./resources.
fs::path FindSourceFolder(const fs::path& sheet) {
    // The nearest `Images` wins: /a/Images/ui/x.svg gives /a. The root has no relative path, which
    // ends the climb.
    for (fs::path folder = sheet.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "Images") return folder.parent_path();
    }
    return fs::is_directory("resources") ? "resources" : sheet.parent_path();
}

Pixel ParseColor(const std::string& text) {
    const std::optional<unsigned> rgb = engine::ToRgb(text);
    if (!rgb) throw std::runtime_error("the background must be a colour like #rrggbb");
    return {static_cast<uint8_t>(*rgb >> 16), static_cast<uint8_t>(*rgb >> 8), static_cast<uint8_t>(*rgb), 255};
}

void ShrinkToFit(Image& image) {
    constexpr int kRoom = kMaxWidth - 2 * kGap;
    // A picture of 3952 x 100 becomes 1976 x 50. The lower bound of 1 keeps a row for pictures so
    // flat that the division gives 0.
    if (image.width > kRoom) image = image.ShrunkTo(kRoom, std::max(image.height * kRoom / image.width, 1));
}

Image DrawCaption(const std::string& name, int width, Pixel background) {
    // Green counts double as the eye is most sensitive to it, so the sum runs to 4 * 255 and the
    // middle is 2 * 255. The default background gives 91 + 2 * 98 + 112 = 399 and thus white
    // letters.
    const bool isLight = background.r + 2 * background.g + background.b > 2 * 255;
    const std::string text = fmt::format(R"(<text y="15" font-family="Noto Sans" font-size="13" fill="{}">{}</text>)",
                                         isLight ? "black" : "white", name);
    return RenderSvg(text, {0, 0, static_cast<double>(width), kCaptionHeight}, width, kCaptionHeight);
}

Image DrawContactSheet(std::vector<Sprite> sprites, Pixel background) {
    std::vector<Cell> cells;
    int left = kGap, top = kGap, right = 0, bottom = 0;
    for (Sprite& sprite : sprites) {
        ShrinkToFit(sprite.image);
        const int width = std::max(sprite.image.width, static_cast<int>(sprite.name.size()) * kLetterWidth);
        // With `left` at 1500, a cell of 500 needs 2012 and opens a new row. The very first cell
        // stays where it is even if its name is too wide, since a new row would not help it.
        if (left + width + kGap > kMaxWidth && !cells.empty()) {
            left = kGap;
            top = bottom;
        }
        cells.push_back({left, top, width});
        left += width + kGap;
        right = std::max(right, left);
        // `bottom` follows the tallest cell so far, so the next row clears all of this one. Like
        // `right`, it already includes the gap that becomes the margin of the page.
        bottom = std::max(bottom, top + kCaptionHeight + sprite.image.height + kGap);
    }

    // The page can be made only now, because its size follows from the whole layout.
    Image page(right, bottom, background);
    for (size_t i = 0; i < cells.size(); ++i) {
        page.Blend(DrawCaption(sprites[i].name, cells[i].width, background), cells[i].left, cells[i].top);
        page.Blend(sprites[i].image, cells[i].left, cells[i].top + kCaptionHeight);
    }
    return page;
}

/// The pictures of a sheet, drawn as the baker would; throws when there is none.
std::vector<Sprite> DrawLooseSheet(const fs::path& path, std::string_view match) {
    // An absolute path is needed for the climb in FindSourceFolder; a sheet that does not exist
    // throws here.
    const fs::path sheet = fs::canonical(path);
    const Sources sources(FindSourceFolder(sheet));
    Job job(sources, sheet);
    std::vector<Sprite> sprites = DrawSheet(job, match);
    if (sprites.empty()) throw std::runtime_error("no picture to show");
    return sprites;
}

}  // namespace

bool WritePreview(const PreviewOptions& options) {
    const ErrorWatch watch;
    try {
        const Pixel background = ParseColor(options.background);
        const Image page = DrawContactSheet(DrawLooseSheet(options.sheet, options.match), background);
        WriteFile(options.output, EncodePng(page));
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(options.sheet.string(), failure);
        return false;
    }
}

bool WritePictures(const fs::path& sheet, const fs::path& folder) {
    const ErrorWatch watch;
    try {
        fs::create_directories(folder);
        // All pictures are drawn before the first is written, so a drawing error leaves no files,
        // though the folder exists by then. A failed write keeps the files before it.
        for (const Sprite& sprite : DrawLooseSheet(sheet, {})) {
            WriteFile(folder / (sprite.name + ".png"), EncodePng(sprite.image));
        }
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(sheet.string(), failure);
        return false;
    }
}

}  // namespace bake
