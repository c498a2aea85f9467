/*
 * Gives the small value types and functions for work in the plane: blending, rotation, colours,
 * rectangles and affine maps. They are plain values without shared state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

template <class T>
T Lerp(const T& from, const T& to, float t) {
    // Nothing clamps t: from 10 to 20, a t of 1.5 gives 25.
    return from + (to - from) * t;
}

/// Angles are degrees, counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

/// The same direction as an angle from -180 to 180.
inline float WrapAngle(float degrees) {
    // The nearest whole number of turns is taken off, so 270 gives -90 and -190 gives 170. A half
    // turn can come out with either sign: 180 stays 180, but 540 gives -180.
    return std::remainder(degrees, 360.0f);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Gray(float level, float alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

// Color has neither a sum nor a difference, so the template cannot blend it; this overload goes
// channel by channel.
inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // Edges count here but not in Overlaps: rectangles that only share an edge both contain its
    // points, yet do not overlap.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Maps one coordinate space into another: where its two axes and its origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    // The inner map is applied first, so (a * b) * p is a * (b * p) but for rounding. Axes are
    // directions and must not be shifted by the origin; only the inner origin is mapped as a
    // point.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    // Negative when the map mirrors, near zero when it flattens the plane.
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A space scaled down to nothing has no inverse; everything then maps to its origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-12f) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
        // Needs the inverted axes from the line above. With a scale of 2 and an origin of (6, 0),
        // the axes become 0.5 and the origin (-3, 0), so (8, 0) goes back to (1, 0).
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
