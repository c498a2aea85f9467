/*
 * Splits tagged text into plain characters and a colour for each. ParseRichText walks the text
 * from the front and keeps the open colours on a stack, whose top applies to the next run;
 * PlainText keeps tags as characters and leaves each colour empty.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/text/Unicode.h"

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

/// Takes an opening tag off the front of `text`, if there is one.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    const char* digits = text.data() + kOpen.size();
    std::uint32_t rgba = 0;
    const char* end = std::from_chars(digits, text.data() + text.size(), rgba, 16).ptr;
    const std::string_view rest = text.substr(end - text.data());
    // Any other count of digits leaves `text` untouched, so the tag is shown as text.
    if ((end - digits != 6 && end - digits != 8) || !rest.starts_with('>')) return std::nullopt;
    // Six digits mean opaque: FF8000 becomes FF8000FF.
    if (end - digits == 6) rgba = rgba << 8 | 0xFF;
    text = rest.substr(1);
    const auto byte = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xFF); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

void Append(RichText& rich, std::string_view text, std::optional<Color> color) {
    rich.characters += DecodeUtf8(text);
    rich.colors.resize(rich.characters.size(), color);
}

}  // namespace

RichText ParseRichText(std::string_view text) {
    RichText rich;
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!text.empty()) {
        if (const auto color = TakeOpeningTag(text)) {
            open.push_back(color);
        } else if (text.starts_with(kClose)) {
            // The bottom entry stays, so a stray closing tag is swallowed and open.back() remains
            // valid.
            if (open.size() > 1) open.pop_back();
            text.remove_prefix(kClose.size());
        } else {
            // The search starts at 1 so that a "<" that begins no tag is taken as text and the
            // loop advances: "a<b" gives "a", then "<b".
            const std::string_view run = text.substr(0, text.find('<', 1));
            Append(rich, run, open.back());
            text.remove_prefix(run.size());
        }
    }
    return rich;
}

RichText PlainText(std::string_view text) {
    RichText rich;
    Append(rich, text, std::nullopt);
    return rich;
}

}  // namespace engine
