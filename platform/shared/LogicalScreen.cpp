/*
 * Works out sizes in whole numbers: a logical screen from a window's shape, its place in the
 * window, and a 16:9 window for a given room.
 */
#include "platform/shared/LogicalScreen.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr Size kLeastScreen{1920, 1080};
constexpr Size kWindowShape{16, 9};

// Rounds up to an even number: 7 / 2 gives 4, and 9 / 2 gives 6.
int DivideUpToEven(int dividend, int divisor) {
    return (dividend + 2 * divisor - 1) / (2 * divisor) * 2;
}

}  // namespace

Size LogicalScreenFor(Size window) {
    if (window.width <= 0 || window.height <= 0) return kLeastScreen;
    // A 2000 x 900 window asks for 2400 x 864, and the minimum height makes that 2400 x 1080.
    return {std::max(kLeastScreen.width, DivideUpToEven(kLeastScreen.height * window.width, window.height)),
            std::max(kLeastScreen.height, DivideUpToEven(kLeastScreen.width * window.height, window.width))};
}

Viewport Letterbox(Size screen, Size window) {
    const double scale = std::min(double(window.width) / screen.width, double(window.height) / screen.height);
    // The small subtraction keeps a rounding error just above a whole number from adding a pixel.
    const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::ceil(length * scale - 1e-6))); };
    const Size size{scaled(screen.width), scaled(screen.height)};
    return {(window.width - size.width) / 2, (window.height - size.height) / 2, size};
}

Size LargestWindowIn(Size room) {
    const int units = std::max(1, std::min(room.width / kWindowShape.width, room.height / kWindowShape.height));
    return {units * kWindowShape.width, units * kWindowShape.height};
}

}  // namespace platform
