/*
 * Distributes rectangles over pages, tallest first. A page takes what fits, and the rest waits for
 * the next; a filled page is then rearranged at smaller widths in search of less area. Placements
 * refer to rectangles by their index in the input, so callers need not know about the sorting.
 */
#include "tools/bake/Packing.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

constexpr int kWidthStep = 32;

/// Places each rectangle as high as it fits under those before it, and passes over those that do not fit.
PackedPage FillPage(std::span<const Extent> rectangles, const std::vector<size_t>& order, Extent limit) {
    PackedPage page;
    // For each column, the first free row below what has been placed so far.
    std::vector<int> skyline(static_cast<size_t>(limit.width), 0);
    for (const size_t index : order) {
        const auto [width, height] = rectangles[index];
        // A top at the limit means that no place was found, and the height test below then drops
        // the rectangle.
        Placement best{index, 0, limit.height};
        for (int left = 0; left + width <= limit.width; ++left) {
            const auto column = skyline.begin() + left;
            const bool startsStep = left == 0 || column[0] != column[-1];
            // The skyline at the left edge is a lower bound for the top, so spots that cannot beat
            // the best are skipped early.
            if (!startsStep || *column >= best.top) continue;
            const int top = *std::max_element(column, column + width);
            if (top < best.top) best = {index, left, top};
        }
        if (best.top + height > limit.height) continue;
        std::fill_n(skyline.begin() + best.left, width, best.top + height);
        page.size = {std::max(page.size.width, best.left + width), std::max(page.size.height, best.top + height)};
        page.placements.push_back(best);
    }
    return page;
}

int Area(const PackedPage& page) {
    return page.size.width * page.size.height;
}

/// Tries whether what a page holds takes less room in a narrower arrangement.
PackedPage Tighten(std::span<const Extent> rectangles, PackedPage page, int maxPageSize) {
    std::vector<size_t> order;
    for (const Placement& placement : page.placements) order.push_back(placement.index);
    // A page 100 wide is tried at 99, 67, 35 and 3, until something no longer fits.
    for (int width = page.size.width - 1; width > 0; width -= kWidthStep) {
        PackedPage narrower = FillPage(rectangles, order, {width, maxPageSize});
        if (narrower.placements.size() < order.size()) break;
        if (Area(narrower) < Area(page)) page = std::move(narrower);
    }
    return page;
}

}  // namespace

std::vector<PackedPage> Pack(std::span<const Extent> rectangles, int maxPageSize) {
    std::vector<size_t> waiting(rectangles.size());
    std::iota(waiting.begin(), waiting.end(), size_t{0});
    std::ranges::stable_sort(waiting, std::greater(),
                             [&](size_t i) { return std::pair(rectangles[i].height, rectangles[i].width); });
    std::vector<PackedPage> pages;
    // Ends because each round places something, which requires every rectangle to fit an empty
    // page.
    while (!waiting.empty()) {
        PackedPage page = FillPage(rectangles, waiting, {maxPageSize, maxPageSize});
        for (const Placement& placement : page.placements) std::erase(waiting, placement.index);
        pages.push_back(Tighten(rectangles, std::move(page), maxPageSize));
    }
    return pages;
}

}  // namespace bake
