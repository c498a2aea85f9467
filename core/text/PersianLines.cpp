/*
 * Cuts Persian text into lines that `ShapePersian` can then handle. One version measures with a
 * real label: it lengthens a line piece by piece and steps back to the last space once the label
 * would wrap. The other counts characters. Both leave the highlight markers in the text.
 */
#include "core/text/PersianLines.h"

#include "core/text/Language.h"
#include "core/text/RichText.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"

namespace {

constexpr char32_t kNonJoiner = U'\u200C';

/// Measures what will be seen: joined letters, and no markers.
bool FitsOneLine(std::string_view line, engine::Label& label) {
    // Replaces the label's text, which is why `BreakPersianLines` stores that text first and puts
    // it back last.
    label.SetText(ShapePersian(WithoutHighlightMarkers(line)));
    return label.LineCount() < 2;
}

/// The bytes of the marker or the character that the text starts with.
std::size_t FirstPieceSize(std::string_view text) {
    // A marker is taken whole, so a line is not measured with half a marker that would count as
    // visible text.
    for (const std::string_view marker : {kHighlightOpen, kHighlightClose}) {
        if (text.starts_with(marker)) return marker.size();
    }
    // In UTF-8 the bytes after a character's first have the top bits 10. For D8 B3, B3 & C0 is 80,
    // so the size is 2.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t size = 1;
    while (size < text.size() && continuesCharacter(text[size])) ++size;
    return size;
}

/// The bytes of the first line, without the space or line break that ends it.
std::size_t FirstLineSize(std::string_view text, engine::Label& label) {
    std::size_t size = 0;
    while (size < text.size() && text[size] != '\n') {
        size += FirstPieceSize(text.substr(size));
        const std::string_view line = text.substr(0, size);
        // With no space in the line `rfind` gives npos and the minimum is `size`, so a word too
        // wide for the label is cut and the caller still moves forward.
        if (!FitsOneLine(line, label)) return std::min(line.rfind(' '), size);
    }
    return size;
}

}  // namespace

std::string BreakPersianLines(std::string_view text, engine::Label& label) {
    const std::string ownText = label.Text();
    std::string lines;
    while (!text.empty()) {
        const std::size_t size = FirstLineSize(text, label);
        lines += text.substr(0, size);
        text.remove_prefix(size);
        if (text.empty()) break;
        lines += '\n';
        // The line break just added replaces this space or break. Removing it also moves the loop
        // on when the line was empty.
        if (text.front() == ' ' || text.front() == '\n') text.remove_prefix(1);
    }
    label.SetText(ownText);
    return lines;
}

std::string BreakPersianLines(std::string_view text, int maxSymbolsCount) {
    std::u32string lines;
    int count = 0;
    for (const char32_t character : engine::DecodeUtf8(text)) {
        lines += character;
        if (character != kNonJoiner) ++count;
        // With a limit of 5, "abcd efg" reaches 5 at the space and breaks after it; the space
        // stays on the first line.
        if (character == U' ' && count >= maxSymbolsCount) lines += U'\n';
        if (lines.back() == U'\n') count = 0;
    }
    return engine::EncodeUtf8(lines);
}
