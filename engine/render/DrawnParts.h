#pragma once

#include <cstddef>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

/// The components of one object that matter for drawing, remembered so that a frame need not ask each for its type.
struct DrawnParts {
    /// Components are only ever added, so their number tells whether the rest is current.
    std::size_t componentCount = 0;
    Graphic* firstGraphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
};

}  // namespace engine
