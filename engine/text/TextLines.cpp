/*
 * Measures text and cuts it into lines. MeasureParagraphs splits the text at newlines and has each
 * piece shaped, measured and put into reading order; BreakLines then takes lines off the front of
 * each paragraph until nothing is left. Lines are spans into the paragraphs' cell vectors, so the
 * paragraphs must outlive them and keep their cells unchanged.
 */
#include "engine/text/TextLines.h"

#include <numeric>

#include "engine/Engine.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "engine/text/Unicode.h"
#include "platform/Platform.h"

namespace engine {
namespace {

Paragraph MeasureParagraph(std::u32string_view text, int offset, Typeface& typeface, const TextSettings& settings) {
    // Maps each shown position to its index in this piece of text. It starts as the identity,
    // which is what unshaped text keeps; shaped text needs an entry for each shown character, as
    // the loop below reads one per cell.
    std::vector<int> origins(text.size());
    std::iota(origins.begin(), origins.end(), 0);
    const std::u32string shown =
        settings.rightToLeft ? Device().GetFonts().ShapeRightToLeft(text, origins) : std::u32string(text);
    const bool isShaped = std::ranges::any_of(shown, IsShapedForm);
    // Spacing would tear joined letters apart.
    const float spacing = isShaped ? 0 : settings.letterSpacing / static_cast<float>(settings.fontSize);

    Paragraph paragraph{.cells = {}, .rightToLeft = settings.rightToLeft || isShaped};
    paragraph.cells.reserve(shown.size());
    for (int i = 0; i < std::ssize(shown); ++i) {
        float advance = typeface.Find(shown[i]).advance;
        // Runs while the cells are still in display order, since kerning belongs to neighbours on
        // screen. Zero-width characters and the last one get no spacing. Letter spacing of 2 at
        // font size 20 adds 0.1 em.
        if (advance > 0 && i + 1 < std::ssize(shown)) advance += spacing + typeface.Kerning(shown[i], shown[i + 1]);
        paragraph.cells.push_back({shown[i], offset + origins[i], i, advance});
    }

    if (settings.rightToLeft) {
        // Back to reading order, which breaking needs; `place` still holds the display position.
        std::ranges::sort(paragraph.cells, {}, &TextCell::source);
    } else if (isShaped) {
        std::ranges::reverse(paragraph.cells);  // It came in display order, and must wrap from its right end.
    }
    return paragraph;
}

// A hyphen counts only right after a letter or digit: "well-known" may break after it, while "-5"
// stays whole.
bool MayBreakAfter(std::span<const TextCell> cells, std::size_t i) {
    const char32_t character = cells[i].character;
    const bool joinsWords = character == U'-' && i > 0 && IsLetterOrDigit(cells[i - 1].character);
    return joinsWords || IsBreakingSpace(character);
}

// With advances of 0.5 and a width of 2, "ab cd" reaches 2.5 at the "d" and is cut after the
// space, at 3 cells. Spaces add to the width but never cause the cut. The first visible character
// is taken even if it is too wide, so a non-empty input always gives a non-empty line.
TextLine FirstLine(std::span<const TextCell> cells, bool rightToLeft, float width) {
    float used = 0;
    bool hasInk = false;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        used += cells[i].advance;
        if (cells[i].advance > 0 && !IsBreakingSpace(cells[i].character)) {
            if (hasInk && used > width) return {cells.first(lastBreak ? lastBreak : i), rightToLeft, lastBreak == 0};
            hasInk = true;
        }
        // Breaks before the first visible character are ignored, so leading spaces never form a
        // line of their own.
        if (hasInk && MayBreakAfter(cells, i)) lastBreak = i + 1;
    }
    return {cells, rightToLeft};
}

}  // namespace

std::vector<Paragraph> MeasureParagraphs(std::u32string_view text, Typeface& typeface, const TextSettings& settings) {
    std::vector<Paragraph> paragraphs;
    if (text.empty()) return paragraphs;
    // The `<=` gives text that ends in a newline a last, empty paragraph: "a\n" makes two.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        paragraphs.push_back(
            MeasureParagraph(text.substr(start, end - start), static_cast<int>(start), typeface, settings));
        start = end + 1;
    }
    return paragraphs;
}

std::vector<TextLine> BreakLines(std::span<const Paragraph> paragraphs, float width) {
    std::vector<TextLine> lines;
    for (const Paragraph& paragraph : paragraphs) {
        std::span<const TextCell> rest = paragraph.cells;
        // The body runs once even for an empty paragraph, which keeps blank lines.
        do {
            lines.push_back(FirstLine(rest, paragraph.rightToLeft, width));
            rest = rest.subspan(lines.back().cells.size());
        } while (!rest.empty());
    }
    return lines;
}

float TotalAdvance(std::span<const TextCell> cells) {
    float total = 0;
    for (const TextCell& cell : cells) total += cell.advance;
    return total;
}

std::span<const TextCell> WithoutEndSpaces(std::span<const TextCell> cells) {
    while (!cells.empty() && IsBreakingSpace(cells.back().character)) cells = cells.first(cells.size() - 1);
    return cells;
}

}  // namespace engine
