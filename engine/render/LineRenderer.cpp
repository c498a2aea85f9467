/*
 * Turns a list of world points into quads, each covering at most one repeat of the picture.
 * Neighbouring segments share the edge offset at their common point, so the band has no gaps at
 * bends, and the position within a repeat carries over from one segment to the next.
 */
#include "engine/render/LineRenderer.h"

#include "engine/templates/Fields.h"

namespace engine {
namespace {

/// Bounds the work for a line that is very thin, or whose points have flown off.
constexpr float kMaxTilesPerSegment = 512;

}  // namespace

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Graphic>().Add("sprite", &LineRenderer::m_sprite).Add("lineWidth", &LineRenderer::m_width);
}

void LineRenderer::SetPoints(std::vector<Vec2> worldPoints) {
    m_points = std::move(worldPoints);
    // Drops only repeats that follow each other, so a closed line keeps its last point.
    m_points.erase(std::unique(m_points.begin(), m_points.end()), m_points.end());
}

Vec2 LineRenderer::HalfWidthAt(std::size_t index) const {
    // Runs from the previous point to the next, which averages the bend; at either end the point
    // itself stands in for the missing neighbour.
    const Vec2 along = m_points[std::min(index + 1, m_points.size() - 1)] - m_points[index > 0 ? index - 1 : 0];
    const float length = glm::length(along);
    // The neighbours coincide where a line doubles back on itself, and the band then narrows to
    // nothing at that point.
    return length > 0 ? Vec2(-along.y, along.x) * (m_width / 2 / length) : Vec2(0);
}

void LineRenderer::Draw(Painter& painter) {
    if (m_width <= 0 || (m_sprite && !m_sprite.GetTexture())) return;
    const Rect uv = m_sprite.Uv();
    // Keeps the picture's proportions: 64x32 on a band 10 wide repeats every 20 units.
    const float tileLength = m_sprite ? m_width * m_sprite.Size().x / m_sprite.Size().y : m_width;

    // A picture in an atlas cannot wrap around, so a segment is cut wherever a repeat ends.
    m_quads.clear();
    float start = 0;
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
        const float tiles = std::min(kMaxTilesPerSegment, glm::distance(m_points[i], m_points[i + 1]) / tileLength);
        const float end = start + tiles;
        const Vec2 startSide = HalfWidthAt(i);
        const Vec2 endSide = HalfWidthAt(i + 1);
        // Counts in repeats. With a start of 0.5 and a length of 1, the pieces are 0.5 to 1 and 1
        // to 1.5. The second condition keeps a segment without length from dividing by zero in
        // `corner`.
        for (float tile = 0; tile < end && start < end; ++tile) {
            const auto corner = [&](float at, float side) {
                const float t = (at - start) / tiles;
                return MeshVertex{Lerp(m_points[i], m_points[i + 1], t) + Lerp(startSide, endSide, t) * side,
                                  {Lerp(uv.min.x, uv.max.x, at - tile), side > 0 ? uv.min.y : uv.max.y},
                                  GetColor()};
            };
            const float from = std::max(start, tile);
            const float to = std::min(end, tile + 1);
            m_quads.insert(m_quads.end(), {corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1)});
        }
        // Keeps only the fraction, so the next segment resumes the picture where this one stopped:
        // an end of 2.5 gives 0.5.
        start = end - std::floor(end);
    }
    // The points are already in the world, so the object's own transform must not be applied to
    // them.
    painter.DrawWorldQuads(m_sprite.GetTexture(), m_quads);
}

void LineRenderer::ListSprites(std::vector<Sprite>& sprites) const {
    sprites.push_back(m_sprite);
}

}  // namespace engine
