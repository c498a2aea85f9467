/*
 * Turns drawn sprites into page images and an XML list that says where each sprite lies. Sprites
 * are first ordered so that those on shared pages lead; from then on pages refer to them by index,
 * so the order must not change again. Bleeding and encoding run in parallel, each task changing
 * only its own sprite or page, and the job is written to afterwards by one thread.
 */
#include "tools/bake/Atlas.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/Packing.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Svg.h"

namespace bake {
namespace {

constexpr int kMaxPageSize = 2048;
// The longest side, in pixels, that may share a page. With padding it comes to 1028, which still
// fits kMaxPageSize.
constexpr int kMaxSharedSize = 1024;
// Pixels around a shared sprite on each side, filled from its edge, so that sampling just over the
// edge does not pick up a neighbour.
constexpr int kPadding = 2;

struct Page {
    PackedPage layout;
    int padding = 0;
    std::string_view extension = "png";
    std::string bytes = {};
};

bool SharesPage(const Sprite& sprite) {
    return std::max(sprite.image.width, sprite.image.height) <= kMaxSharedSize;
}

/// Expects the sprites that share pages to come first.
std::vector<Page> LayOut(const std::vector<Sprite>& sprites) {
    // Pack returns indexes into this list. They serve as sprite indexes too, because the shared
    // sprites come first.
    std::vector<Extent> padded;
    for (const Sprite& sprite : sprites) {
        if (SharesPage(sprite))
            padded.push_back({sprite.image.width + 2 * kPadding, sprite.image.height + 2 * kPadding});
    }
    std::vector<Page> pages;
    for (PackedPage& layout : Pack(padded, kMaxPageSize)) pages.push_back({std::move(layout), kPadding});
    for (size_t index = padded.size(); index < sprites.size(); ++index) {
        const Image& image = sprites[index].image;
        // A page of its own needs no padding and is as large as the image, even beyond
        // kMaxPageSize. JPEG is chosen only for opaque images, as it has no alpha.
        pages.push_back({{{image.width, image.height}, {{index, 0, 0}}}, 0, image.IsOpaque() ? "jpg" : "png"});
    }
    return pages;
}

void Encode(Page& page, const std::vector<Sprite>& sprites) {
    Image image(page.layout.size.width, page.layout.size.height);
    for (const auto& [index, left, top] : page.layout.placements) {
        image.Paste(sprites[index].image, left + page.padding, top + page.padding, page.padding);
    }
    page.bytes = page.extension == "jpg" ? EncodeJpeg(image) : EncodePng(image);
}

std::string Describe(const Page& page, const std::string& file, const std::vector<Sprite>& sprites) {
    const Extent size = page.layout.size;
    std::string xml = fmt::format("  <page file=\"{}\" size=\"{} {}\">\n", EscapeXml(file), size.width, size.height);
    for (const auto& [index, left, top] : page.layout.placements) {
        const Sprite& sprite = sprites[index];
        // The rect is in pixels and leaves out the padding: a 40 by 20 sprite placed at 0 0 is
        // listed as "2 2 40 20".
        xml += fmt::format("    <sprite name=\"{}\" rect=\"{} {} {} {}\" size=\"{}\" slice=\"{}\"/>\n", sprite.name,
                           left + page.padding, top + page.padding, sprite.image.width, sprite.image.height,
                           fmt::join(sprite.size, " "), fmt::join(sprite.slice, " "));
    }
    return xml + "  </page>\n";
}

}  // namespace

void WriteAtlas(Job& job, const std::string& stem, std::vector<Sprite> sprites) {
    // A stable partition keeps the authored order within both groups, and with it the numbering of
    // the large pages.
    std::ranges::stable_partition(sprites, SharesPage);
    // Bleeding must come before Encode, which copies the pixels into the pages.
    ParallelFor(sprites.size(), [&](size_t index) { sprites[index].image.BleedColors(); });
    std::vector<Page> pages = LayOut(sprites);
    ParallelFor(pages.size(), [&](size_t index) { Encode(pages[index], sprites); });

    std::string xml = "<atlas>\n";
    for (size_t number = 0; number < pages.size(); ++number) {
        const std::string file = fmt::format("{}.{}.{}", stem, number, pages[number].extension);
        job.Write(file, pages[number].bytes);
        xml += Describe(pages[number], file, sprites);
    }
    job.Write(stem + ".atlas", xml + "</atlas>\n");
}

}  // namespace bake
