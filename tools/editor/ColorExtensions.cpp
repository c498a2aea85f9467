/*
 * Converts between engine colours with float components, byte pixels and hex text. Text in any
 * accepted form is first brought to eight hex digits and then read as one number, while the way
 * back goes through the byte form.
 */
#include "tools/editor/ColorExtensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/data/Words.h"

namespace editor::ColorExtensions {
namespace {

// The keys are in lower case because the lookup lowers the text first. The values may be short, as
// they go on through the same parsing as typed text.
const std::map<std::string, std::string_view> kNamedColors = {
    {"aqua", "#0ff"},      {"black", "#000"},    {"blue", "#00f"},      {"fuchsia", "#f0f"},
    {"gray", "#808080"},   {"green", "#008000"}, {"lime", "#0f0"},      {"maroon", "#800000"},
    {"navy", "#000080"},   {"olive", "#808000"}, {"purple", "#800080"}, {"red", "#f00"},
    {"silver", "#c0c0c0"}, {"teal", "#008080"},  {"white", "#fff"},     {"yellow", "#ff0"},
};

// The clamp comes before the cast, since casting a float outside the range of a byte is undefined.
// 0.5 becomes 127.
uint8_t ToByte(float component) {
    return static_cast<uint8_t>(std::clamp(component, 0.0f, 1.0f) * 255);
}

/// Doubles the digits of a short form, and makes a colour without alpha opaque.
std::string ToLongForm(std::string_view digits) {
    // "f80" becomes "ff8800" and then "ff8800ff"; "f80c" becomes "ff8800cc". Other lengths do not
    // end up with eight digits, so the caller refuses them.
    std::string full;
    for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
    return full.size() == 6 ? full + "ff" : full;
}

}  // namespace

Color Lerp(Color from, Color to, float t) {
    return engine::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

std::string ConvertColorToHex(Color color) {
    const Color32 bytes = ConvertColorToColor32(color);
    return fmt::format("#{0:02X}{1:02X}{2:02X}{3:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::optional<Color> ConvertHexToColor(std::string_view text) {
    if (const auto named = kNamedColors.find(engine::LowerCase(text)); named != kNamedColors.end())
        text = named->second;
    if (!text.starts_with('#')) return std::nullopt;

    const std::string digits = ToLongForm(text.substr(1));
    const char* const end = digits.data() + digits.size();
    uint32_t rgba = 0;
    // Parsing stops at the first character that is not a hex digit, so reaching the end proves
    // that all eight are. Eight digits just fill the 32 bits.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::FromBytes(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff);
}

Color ConvertColor32ToColor(Color32 color) {
    return Color::FromBytes(color.r, color.g, color.b, color.a);
}

Color32 ConvertColorToColor32(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace editor::ColorExtensions
