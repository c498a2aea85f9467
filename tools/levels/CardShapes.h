#pragma once

#include <array>
#include <string_view>

#include "engine/base/Math.h"
#include "table/level/LevelFile.h"

// The outlines of the cards of a level, as the table's colliders will see them.
namespace levels {

/// The corners of one card in the cards layer, counter-clockwise.
using Outline = std::array<engine::Vec2, 4>;

inline constexpr engine::Vec2 kCardSize{144, 200};
/// Double, red and black cards are drawn larger.
inline constexpr float kLargeCardScale = 1.1f;

/// How large the card of that image name lies on the table.
float CardScale(std::string_view imageName);
Outline OutlineOf(const CardFromXmlInfo& entry);
/// The outline grown by `margin` on every side.
Outline Grown(const CardFromXmlInfo& entry, float margin);

/// The same test as the colliders make: edges that only meet do not touch.
bool Touch(const Outline& a, const Outline& b);
/// The area that the two share; 0 when they do not touch.
float SharedArea(const Outline& a, const Outline& b);

}  // namespace levels
