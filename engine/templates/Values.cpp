/*
 * Reads values from the text of templates. A parser accepts the text as a whole or returns
 * nullopt, so a stray character at the end spoils a value and is not dropped in silence. Compound
 * values rest on simpler ones: a Vec2 on floats, a Color on one hexadecimal number, and bools,
 * like enumerations, on a position in a list of words.
 */
#include "engine/templates/Values.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/data/Words.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // `from_chars` stops at the first character that does not fit, so "12px" reads 12 but ends
    // short of the text and is refused. It also takes no leading space or plus sign, hence the
    // trimming by callers.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string_view> SplitList(std::string_view text) {
    // The items are views into `text` and last no longer than it does.
    std::vector<std::string_view> items = SplitWords(TrimSpace(text), ",");
    for (std::string_view& item : items) item = TrimSpace(item);
    return items;
}

std::string_view WordAt(std::string_view words, int index) {
    const std::vector<std::string_view> list = SplitWords(words);
    // An enumeration value outside its list of names thus comes out as an empty name.
    return index >= 0 && index < std::ssize(list) ? list[index] : std::string_view();
}

std::optional<int> FindWord(std::string_view words, std::string_view word) {
    const std::vector<std::string_view> list = SplitWords(words);
    word = TrimSpace(word);
    const auto found = std::ranges::find_if(list, [&](std::string_view item) { return SameIgnoringCase(item, word); });
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

template <>
std::optional<bool> ValueParser<bool>::Parse(std::string_view text) {
    // Comparisons in macros come out as numbers.
    const std::optional<int> index = FindWord("false true 0 1", text);
    if (!index) return std::nullopt;
    // The true words stand at odd places: "TRUE" is at 1 and gives true, "0" is at 2 and gives
    // false.
    return *index % 2 == 1;
}

template <>
std::optional<int> ValueParser<int>::Parse(std::string_view text) {
    return ParseNumber<int>(TrimSpace(text));
}

template <>
std::optional<float> ValueParser<float>::Parse(std::string_view text) {
    const std::optional<float> number = ParseNumber<float>(TrimSpace(text));
    // `from_chars` accepts "inf" and "nan" as well, which must not get into a field.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

template <>
std::optional<std::string> ValueParser<std::string>::Parse(std::string_view text) {
    // Left untrimmed, since spaces may belong to the text.
    return std::string(text);
}

template <>
std::optional<Vec2> ValueParser<Vec2>::Parse(std::string_view text) {
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.empty() || words.size() > 2) return std::nullopt;
    // With a single word, front and back are the same one, so "2" gives (2, 2).
    const std::optional<float> x = ValueParser<float>::Parse(words.front());
    const std::optional<float> y = ValueParser<float>::Parse(words.back());
    if (!x || !y) return std::nullopt;
    return Vec2(*x, *y);
}

template <>
std::optional<Color> ValueParser<Color>::Parse(std::string_view text) {
    text = TrimSpace(text);
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    const std::optional<std::uint32_t> digits = ParseNumber<std::uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    // "#ff8000" reads as 0xff8000, which shifts to 0xff800000 and with full alpha becomes
    // 0xff8000ff, that is 255, 128, 0, 255. The length test above leaves at most eight digits,
    // which fit 32 bits.
    const std::uint32_t rgba = hasAlpha ? *digits : *digits << 8 | 0xff;
    return Color::FromBytes(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff);
}

template <>
std::optional<Sprite> ValueParser<Sprite>::Parse(std::string_view text) {
    text = TrimSpace(text);
    if (text.empty()) return Sprite();
    // Asked before loading, so that an unknown name counts as a bad value, unlike an empty one,
    // which means no sprite.
    if (!Resources().HasSprite(text)) return std::nullopt;
    return Resources().LoadSprite(text);
}

}  // namespace engine
