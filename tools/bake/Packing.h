#pragma once

#include <cstddef>
#include <span>
#include <vector>

// Arranging rectangles on as few and as small pages as is practical.
namespace bake {

struct Extent {
    int width = 0;
    int height = 0;
};

struct Placement {
    size_t index = 0;  ///< Which of the given rectangles lies here.
    int left = 0;
    int top = 0;
};

struct PackedPage {
    Extent size;
    std::vector<Placement> placements;
};

/// No rectangle may be larger than `maxPageSize`.
std::vector<PackedPage> Pack(std::span<const Extent> rectangles, int maxPageSize);

}  // namespace bake
