#pragma once

// How the logical screen follows from a window, and where it lies in one.

#include "platform/Graphics.h"

namespace platform {

/// The part of a window that shows the logical screen, in the window's own units.
struct Viewport {
    int x = 0, y = 0;
    Size size;
    bool operator==(const Viewport&) const = default;
};

/// The smallest even size of the window's shape that contains 1920 x 1080.
Size LogicalScreenFor(Size window);
/// The screen as large as it fits, centred between bars.
Viewport Letterbox(Size screen, Size window);
/// The largest 16:9 size that fits.
Size LargestWindowIn(Size room);

}  // namespace platform
