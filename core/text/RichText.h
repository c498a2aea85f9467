#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

// Highlighted words and the typewriter of speech bubbles: turns the markers of a text into a label's colour tags.

inline constexpr std::string_view kHighlightOpen = "<cp>";
inline constexpr std::string_view kHighlightClose = "</cp>";

struct ColoredCharacter {
    char32_t character = 0;
    engine::Color color;
    bool operator==(const ColoredCharacter&) const = default;
};

std::string WithoutHighlightMarkers(std::string_view text);

namespace CommonFunctions {

/// The only tag is "cp".
engine::Color GetColorByTag(std::string_view tagName);
/// "#RRGGBBAA".
std::string ConvertColorToHex(engine::Color color);
/// A colour with red, green or blue at full, such as white, leaves the text in the label's own colour.
std::string BuildTextWithColorTags(std::string_view text, engine::Color color);
std::vector<ColoredCharacter> BuildTextListWithColors(std::string_view text, engine::Color color);
/// The text typed up to `shownFraction`. What is still to come is there but clear, so that the lines never move.
/// `characters` is the text's `BuildTextListWithColors`.
std::string BuildStringByDrawTextProcents(std::string_view text, float shownFraction, engine::Color color,
                                          const std::vector<ColoredCharacter>& characters);

}  // namespace CommonFunctions
