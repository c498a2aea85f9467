#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a band through points of the world, with its picture repeated along it.
///
/// Fields: sprite, lineWidth.
class LineRenderer : public Graphic {
public:
    static void Describe(Fields<LineRenderer>& fields);

    void SetPoints(std::vector<Vec2> worldPoints);
    void SetWidth(float width) { m_width = width; }

    void Draw(Painter& painter) override;
    void ListSprites(std::vector<Sprite>& sprites) const override;

private:
    /// From the point of that index to the band's left edge.
    Vec2 HalfWidthAt(std::size_t index) const;

    Sprite m_sprite;
    float m_width = 10;
    std::vector<Vec2> m_points;
    std::vector<MeshVertex> m_quads;
};

}  // namespace engine
