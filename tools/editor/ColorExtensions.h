#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "tools/bake/Image.h"

/// Colours as authors write them and as pictures store them.
namespace editor::ColorExtensions {

using engine::Color;
using Color32 = bake::Pixel;

constexpr Color SetR(Color color, float r) {
    return {r, color.g, color.b, color.a};
}
constexpr Color SetG(Color color, float g) {
    return {color.r, g, color.b, color.a};
}
constexpr Color SetB(Color color, float b) {
    return {color.r, color.g, b, color.a};
}
constexpr Color SetA(Color color, float a) {
    return color.WithAlpha(a);
}

/// Never goes beyond its two ends.
Color Lerp(Color from, Color to, float t);

/// "#RRGGBBAA".
std::string ConvertColorToHex(Color color);
/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" and the basic colour names of HTML.
std::optional<Color> ConvertHexToColor(std::string_view text);

Color ConvertColor32ToColor(Color32 color);
/// Rounds down.
Color32 ConvertColorToColor32(Color color);

}  // namespace editor::ColorExtensions
