/*
 * Builds a rounded clip rectangle from a transform, then tests points and cuts polygons against
 * it. Set must come first; it drops the cached half-planes, which the first Cut builds again.
 * Contains works in the rectangle's own coordinates, while Cut works in target coordinates and so
 * needs no transform for each vertex. Both then pass on to the outer region, which must use the
 * same target coordinates and outlive this one.
 */
#include "engine/render/ClipRegion.h"

#include <glm/common.hpp>
#include <limits>

namespace engine {
namespace {

using platform::Vertex;

constexpr float kMaxCornerSteps = 24;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Intersecting a box with this one leaves it inside out, so an empty region also empties those
// nested in it.
constexpr Rect kNowhere{Vec2(kInfinity), Vec2(-kInfinity)};

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(Lerp(a, b, t) + 0.5f); };
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), channel(from.r, to.r), channel(from.g, to.g),
            channel(from.b, to.b), channel(from.a, to.a), Lerp(from.u, to.u, t), Lerp(from.v, to.v, t)};
}

}  // namespace

void ClipRegion::Set(const Rect& rect, float radius, const Affine& toTarget, const ClipRegion* outer) {
    const Vec2 size = rect.Size();
    const float shorterSide = std::min(size.x, size.y);
    // Half the shorter side is the most a corner can take; beyond that the core would turn inside
    // out.
    m_radius = std::max(0.0f, std::min(radius, shorterSide / 2));
    m_core = {rect.min + m_radius, rect.max - m_radius};
    m_toLocal = toTarget.Inverse();
    m_magnification = std::sqrt(std::abs(toTarget.Determinant()));
    m_outer = outer;
    m_sides.clear();

    const Vec2 center = toTarget * rect.Center();
    // Half the extent of the transformed rectangle along each target axis, so the box also
    // encloses a rotated one.
    const Vec2 reach = (glm::abs(toTarget.xAxis) * size.x + glm::abs(toTarget.yAxis) * size.y) / 2.0f;
    m_bounds = {center - reach, center + reach};
    if (outer) m_bounds = {glm::max(m_bounds.min, outer->m_bounds.min), glm::min(m_bounds.max, outer->m_bounds.max)};

    // A box turned inside out by the intersection above does not overlap even itself.
    m_isEmpty = shorterSide <= 0 || m_toLocal.Determinant() == 0 || !m_bounds.Overlaps(m_bounds);
    if (m_isEmpty) m_bounds = kNowhere;
}

bool ClipRegion::Contains(Vec2 point) const {
    if (m_isEmpty) return false;
    const Vec2 local = m_toLocal * point;
    // Zero along an axis on which the point lies within the core, so the radius rounds only the
    // corners and merely widens the straight sides.
    const Vec2 beyondCore = local - glm::clamp(local, m_core.min, m_core.max);
    return glm::dot(beyondCore, beyondCore) <= m_radius * m_radius && (!m_outer || m_outer->Contains(point));
}

void ClipRegion::BuildSides() const {
    // So many steps keep a corner within about a third of a pixel of the true arc.
    const int steps = static_cast<int>(std::clamp(std::sqrt(m_radius * m_magnification) + 1, 1.0f, kMaxCornerSteps));
    // Each step adds one side per corner. A radius of 0 takes one step and gives the plain four
    // sides; a radius of 16 at magnification 1 takes 5 steps and gives 20 sides, 18 degrees apart.
    for (int step = 0; step < steps; ++step) {
        Vec2 outward = Rotate({1, 0}, 90.0f * step / steps);
        for (int corner = 0; corner < 4; ++corner, outward = {-outward.y, outward.x}) {
            const Vec2 center{outward.x > 0 ? m_core.max.x : m_core.min.x, outward.y > 0 ? m_core.max.y : m_core.min.y};
            // Substituting the target-to-local transform into the local half-plane moves its axes
            // into the normal and its origin into the limit.
            m_sides.push_back({{glm::dot(outward, m_toLocal.xAxis), glm::dot(outward, m_toLocal.yAxis)},
                               glm::dot(outward, center - m_toLocal.origin) + m_radius});
        }
    }
}

void ClipRegion::Cut(std::vector<Vertex>& polygon, std::vector<Vertex>& spare) const {
    if (m_sides.empty()) BuildSides();
    for (const HalfPlane& side : m_sides) {
        const auto excess = [&side](const Vertex& v) { return glm::dot(side.normal, {v.x, v.y}) - side.limit; };
        // Leaves the polygon as it is when this side cuts nothing off. An empty polygon also ends
        // here, which keeps back() below valid.
        if (std::ranges::none_of(polygon, [&](const Vertex& vertex) { return excess(vertex) > 0; })) continue;

        spare.clear();
        const Vertex* from = &polygon.back();
        for (const Vertex& to : polygon) {
            const float before = excess(*from);
            const float after = excess(to);
            // The ends lie on different sides, so the divisor cannot be zero. Excesses of 3 and -1
            // put the new vertex at t = 3/4.
            if ((before > 0) != (after > 0)) spare.push_back(Between(*from, to, before / (before - after)));
            if (after <= 0) spare.push_back(to);
            from = &to;
        }
        polygon.swap(spare);
    }
    if (m_outer) m_outer->Cut(polygon, spare);
}

}  // namespace engine
