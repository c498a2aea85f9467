#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/text/TextLines.h"
#include "engine/text/Typeface.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

// In ems. They are the same for every face, so that a change of language moves no line.
constexpr float kLineHeight = 1.2f;
/// From the middle of a line down to its baseline: half the height of a capital.
constexpr float kBaselineDrop = 0.355f;
/// Persian hangs further below the baseline and seldom reaches a capital's height.
constexpr float kPersianBaselineDrop = 0.25f;
constexpr float kCaretWidth = 0.06f;
constexpr float kCaretHeight = 1;

/// Pixels of grace, so that a rectangle sized by the text's own measures holds it.
constexpr float kTolerance = 0.05f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr int kLeftmost = -1;
constexpr char32_t kEllipsis = U'…';

/// A rectangle's size in ems.
Vec2 Room(Vec2 size, int fontSize) {
    const auto side = [&](float length) { return length > 0 ? (length + kTolerance) / fontSize : kNoLimit; };
    return {side(size.x), side(size.y)};
}

float BlockHeight(std::size_t lineCount, const TextSettings& settings) {
    return lineCount == 0 ? 0 : kLineHeight * (1 + static_cast<float>(lineCount - 1) * settings.lineSpacing);
}

float InkWidth(std::span<const TextCell> cells) {
    return TotalAdvance(WithoutEndSpaces(cells));
}

std::vector<TextLine> LinesIn(Vec2 room, std::span<const Paragraph> paragraphs, const TextSettings& settings) {
    return BreakLines(paragraphs, settings.wrap ? room.x : kNoLimit);
}

bool Fits(std::span<const TextLine> lines, Vec2 room, const TextSettings& settings) {
    return BlockHeight(lines.size(), settings) <= room.y &&
           std::ranges::all_of(lines, [&](const TextLine& line) { return InkWidth(line.cells) <= room.x; });
}

/// The largest size at which the text fits with all its words whole, or else the smallest allowed.
int FittingSize(std::span<const Paragraph> paragraphs, const TextSettings& settings, Vec2 boxSize) {
    int low = std::clamp(settings.minFontSize, 1, settings.fontSize);
    int high = settings.fontSize;
    for (int size = high; low < high; size = (low + high + 1) / 2) {
        const Vec2 room = Room(boxSize, size);
        const std::vector<TextLine> lines = LinesIn(room, paragraphs, settings);
        if (Fits(lines, room, settings) && std::ranges::none_of(lines, &TextLine::splitsWord)) {
            low = size;
        } else {
            high = size - 1;
        }
    }
    return low;
}

void EndWithEllipsis(std::vector<TextCell>& cells, bool rightToLeft, float width, Typeface& typeface) {
    const float advance = typeface.Find(kEllipsis).advance;
    while (!cells.empty() && (IsSpace(cells.back().character) || TotalAdvance(cells) + advance > width)) {
        cells.pop_back();
    }
    const int source = cells.empty() ? 0 : cells.back().source;
    cells.push_back({kEllipsis, source, rightToLeft ? kLeftmost : std::numeric_limits<int>::max(), advance});
}

/// Also when the line ends inside a Latin run, where they would stand on its right. Returns their width.
float HangEndSpacesOnTheLeft(std::span<TextCell> cells) {
    const std::span<TextCell> spaces = cells.subspan(WithoutEndSpaces(cells).size());
    for (TextCell& space : spaces) space.place = kLeftmost;
    return TotalAdvance(spaces);
}

/// Both alignments list their near end, their middle and their far end in that order.
template <class Align>
float Share(Align align) {
    return static_cast<float>(align) / 2;
}

float LineLeft(const Rect& box, float width, TextAlign align) {
    return box.min.x + (box.Size().x - width) * Share(align);
}

float BlockTop(const Rect& box, float height, VerticalAlign valign) {
    return box.max.y - (box.Size().y - height) * Share(valign);
}

void PlaceLine(std::vector<TextCell> cells, Vec2 pen, TextLayout& layout) {
    std::ranges::sort(cells, {}, &TextCell::place);
    for (const TextCell& cell : cells) {
        layout.characters.push_back({cell.character, cell.source, pen, cell.advance * layout.fontSize});
        pen.x += layout.characters.back().advance;
    }
}

}  // namespace

TextLayout LayOutText(std::u32string_view text, Typeface& typeface, const TextSettings& settings, const Rect& box) {
    const std::vector<Paragraph> paragraphs = MeasureParagraphs(text, typeface, settings);
    const int size = FittingSize(paragraphs, settings, box.Size());
    const Vec2 room = Room(box.Size(), size);
    const std::vector<TextLine> lines = LinesIn(room, paragraphs, settings);
    TextLayout layout{
        .characters = {}, .fontSize = static_cast<float>(size), .overflows = !Fits(lines, room, settings)};

    std::size_t shown = lines.size();
    while (settings.ellipsis && shown > 1 && BlockHeight(shown, settings) > room.y) --shown;

    const float drop = HasArabicScript(text) ? kPersianBaselineDrop : kBaselineDrop;
    float baseline =
        BlockTop(box, BlockHeight(shown, settings) * size, settings.valign) - (kLineHeight / 2 + drop) * size;
    for (std::size_t i = 0; i < shown; ++i) {
        std::vector<TextCell> cells(lines[i].cells.begin(), lines[i].cells.end());
        const bool hidesLines = i + 1 == shown && shown < lines.size();
        if (settings.ellipsis && (hidesLines || InkWidth(cells) > room.x)) {
            EndWithEllipsis(cells, lines[i].rightToLeft, room.x, typeface);
        }
        // What the ellipsis has cut no longer sticks out; a line too tall for the box still does.
        if (settings.ellipsis && i == 0) layout.overflows = BlockHeight(shown, settings) > room.y;
        if (settings.ellipsis && InkWidth(cells) > room.x) layout.overflows = true;
        float left = LineLeft(box, InkWidth(cells) * size, settings.align);
        if (lines[i].rightToLeft) left -= HangEndSpacesOnTheLeft(cells) * size;
        PlaceLine(std::move(cells), {left, baseline}, layout);
        baseline -= kLineHeight * settings.lineSpacing * size;
    }
    return layout;
}

TextMeasures MeasureText(std::u32string_view text, Typeface& typeface, const TextSettings& settings, float width) {
    const std::vector<Paragraph> paragraphs = MeasureParagraphs(text, typeface, settings);
    const std::size_t lineCount = LinesIn(Room({width, 0}, settings.fontSize), paragraphs, settings).size();
    float longest = 0;
    for (const Paragraph& paragraph : paragraphs) longest = std::max(longest, TotalAdvance(paragraph.cells));
    return {longest * settings.fontSize, BlockHeight(lineCount, settings) * settings.fontSize,
            static_cast<int>(lineCount)};
}

Rect CaretRect(const TextLayout& layout, const TextSettings& settings, const Rect& box, int index) {
    float x = LineLeft(box, 0, settings.align);
    if (!layout.characters.empty()) {
        // The last character before the caret, or else the first of all.
        const PlacedCharacter beside = std::ranges::max(layout.characters, {}, [&](const PlacedCharacter& placed) {
            return placed.source < index ? placed.source : -placed.source - 1;
        });
        const bool onItsRight = (beside.source < index) != settings.rightToLeft;
        x = beside.pen.x + (onItsRight ? beside.advance : 0);
    }
    const float lineHeight = kLineHeight * layout.fontSize;
    const Vec2 center(x, BlockTop(box, lineHeight, settings.valign) - lineHeight / 2);
    const Vec2 half = Vec2(kCaretWidth, kCaretHeight) * layout.fontSize / 2.0f;
    return {center - half, center + half};
}

}  // namespace engine
