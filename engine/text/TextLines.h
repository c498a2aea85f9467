#pragma once

#include <span>
#include <string_view>
#include <vector>

// The first half of text layout: measures characters and breaks them into lines. All lengths are in ems, so that one
// measuring serves every font size that shrinking tries.

namespace engine {

class Typeface;
struct TextSettings;

struct TextCell {
    char32_t character = 0;
    int source = 0;  ///< Its index in the text.
    int place = 0;   ///< Counts from left to right.
    float advance = 0;
};

/// What lies between two line breaks, in reading order.
struct Paragraph {
    std::vector<TextCell> cells;
    bool rightToLeft = false;
};

struct TextLine {
    std::span<const TextCell> cells;
    bool rightToLeft = false;
    bool splitsWord = false;
};

std::vector<Paragraph> MeasureParagraphs(std::u32string_view text, Typeface& typeface, const TextSettings& settings);
/// The lines point into the paragraphs.
std::vector<TextLine> BreakLines(std::span<const Paragraph> paragraphs, float width);

float TotalAdvance(std::span<const TextCell> cells);
/// Spaces at the end of a line hang over its edge.
std::span<const TextCell> WithoutEndSpaces(std::span<const TextCell> cells);

}  // namespace engine
