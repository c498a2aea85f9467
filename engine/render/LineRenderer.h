#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace engine {

/// Draws a band through points of the world, with its picture repeated along it.
///
/// Fields: sprite, lineWidth.
class LineRenderer : public Graphic {
public:
    static void Describe(Fields<LineRenderer>& fields);

    void SetPoints(std::vector<Vec2> worldPoints);
    void SetWidth(float width);

    void Draw(Painter& painter) override;
};

}  // namespace engine
