#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

// Breaks text into lines and places its characters in a rectangle. A side of the rectangle that has no length sets no
// limit.

namespace engine {

class Typeface;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextSettings {
    int fontSize = 0;
    int minFontSize = 0;  ///< The text shrinks to fit if this is less than `fontSize`.
    TextAlign align = TextAlign::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    float lineSpacing = 1;    ///< A factor.
    float letterSpacing = 0;  ///< Pixels at the full font size.
    bool wrap = false;
    bool ellipsis = false;
    bool rightToLeft = false;  ///< The text is in reading order and is yet to be shaped.
};

struct PlacedCharacter {
    char32_t character = 0;
    int source = 0;  ///< Its index in the text.
    Vec2 pen{0};     ///< The left end of its baseline.
    float advance = 0;
};

struct TextLayout {
    /// Line by line, from left to right.
    std::vector<PlacedCharacter> characters;
    /// After shrinking.
    float fontSize = 0;
    bool overflows = false;
};

/// At the full font size.
struct TextMeasures {
    float unwrappedWidth = 0;  ///< Counts spaces at the end of a line too.
    float height = 0;
    int lineCount = 0;
};

TextLayout LayOutText(std::u32string_view text, Typeface& typeface, const TextSettings& settings, const Rect& box);
TextMeasures MeasureText(std::u32string_view text, Typeface& typeface, const TextSettings& settings, float width);
/// The bar that stands after the first `index` characters of a text of one line.
Rect CaretRect(const TextLayout& layout, const TextSettings& settings, const Rect& box, int index);

}  // namespace engine
