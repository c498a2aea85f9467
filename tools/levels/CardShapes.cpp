/*
 * Builds cards as turned rectangles and compares them in pairs. Touch looks for a line that parts
 * the two, while SharedArea cuts one outline down by each side of the other and measures what is
 * left. Both work on any pair of outlines made by Grown, and the cutting depends on their
 * counter-clockwise order.
 */
#include "tools/levels/CardShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>
#include <vector>

#include "table/level/CardSlotKind.h"

namespace levels {
namespace {

using engine::Vec2;

// With no turn and a half size of 72 by 100, the corners lie at (-72, -100), (72, -100), (72, 100)
// and (-72, 100) from the card's position.
Outline Box(const CardFromXmlInfo& entry, Vec2 half) {
    const double turn = entry.m_angle * std::numbers::pi / 180;
    const Vec2 along(static_cast<float>(std::cos(turn)), static_cast<float>(std::sin(turn)));
    const Vec2 across(-along.y, along.x);
    const Vec2 x = along * half.x;
    const Vec2 y = across * half.y;
    return {entry.m_pos - x - y, entry.m_pos + x - y, entry.m_pos + x + y, entry.m_pos - x + y};
}

// Positive when `b` points to the left of `a`, with y running upwards.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The parts of `shape` on the left of the edge from `from` to `to`.
std::vector<Vec2> ClipBy(const std::vector<Vec2>& shape, Vec2 from, Vec2 to) {
    std::vector<Vec2> kept;
    const auto side = [&](Vec2 point) { return Cross(to - from, point - from); };
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 a = shape[i];
        const Vec2 b = shape[(i + 1) % shape.size()];
        const float sideA = side(a);
        const float sideB = side(b);
        // A point exactly on the edge is kept.
        if (sideA >= 0) kept.push_back(a);
        // The crossing point lies where the side value reaches 0: from 3 to -1 it is three
        // quarters of the way. The two values differ here, so the division is sound.
        if ((sideA >= 0) != (sideB >= 0)) kept.push_back(a + (b - a) * (sideA / (sideA - sideB)));
    }
    return kept;
}

float Area(const std::vector<Vec2>& shape) {
    float twice = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) twice += Cross(shape[i], shape[(i + 1) % shape.size()]);
    return std::abs(twice) / 2;
}

/// Whether the two outlines lie apart along the normal of one of `edges`' sides.
bool PartedAlongSidesOf(const Outline& edges, const Outline& a, const Outline& b) {
    // Two neighbouring sides are enough, because the opposite ones of a rectangle are parallel to
    // them.
    for (std::size_t i = 0; i < 2; ++i) {
        const Vec2 side = edges[i + 1] - edges[i];
        const Vec2 normal(-side.y, side.x);
        const auto [lowA, highA] =
            std::ranges::minmax(a | std::views::transform([&](Vec2 p) { return glm::dot(p, normal); }));
        const auto [lowB, highB] =
            std::ranges::minmax(b | std::views::transform([&](Vec2 p) { return glm::dot(p, normal); }));
        // A little slack, so that edges which only meet, after rounding, count as apart.
        const float slack = 1e-3f * glm::length(normal);
        // The normal is not of unit length, so projections are stretched by its length; the slack
        // is stretched alike and stands for 0.001 units.
        if (highA <= lowB + slack || highB <= lowA + slack) return true;
    }
    return false;
}

}  // namespace

float CardScale(std::string_view imageName) {
    // A name without a slot kind gives null and keeps the scale of 1.
    const CardSlotKind* kind = FindCardSlotKind(imageName);
    const bool large =
        kind && (kind->face == CardSlotKind::Face::DoublePool || kind->face == CardSlotKind::Face::Colour);
    return large ? kLargeCardScale : 1;
}

Outline OutlineOf(const CardFromXmlInfo& entry) {
    return Grown(entry, 0);
}

Outline Grown(const CardFromXmlInfo& entry, float margin) {
    // The margin is added after scaling, so it is the same for large cards: half a large card is
    // 79.2 by 110 before it.
    return Box(entry, kCardSize * CardScale(entry.m_name) / 2.0f + Vec2(margin));
}

bool Touch(const Outline& a, const Outline& b) {
    // Both boxes must offer their sides, as two turned cards may be parted only along a side of
    // one of them.
    return !PartedAlongSidesOf(a, a, b) && !PartedAlongSidesOf(b, a, b);
}

float SharedArea(const Outline& a, const Outline& b) {
    std::vector<Vec2> shared(a.begin(), a.end());
    // Clipping by all four sides of `b` leaves the part of `a` inside it. Once nothing is left,
    // the rest is skipped.
    for (std::size_t i = 0; i < b.size() && !shared.empty(); ++i) shared = ClipBy(shared, b[i], b[(i + 1) % b.size()]);
    return shared.size() < 3 ? 0 : Area(shared);
}

}  // namespace levels
