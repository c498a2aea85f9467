#include "engine/templates/Values.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

/// Removes the first word from `words`; empty when none is left.
std::string_view TakeWord(std::string_view& words) {
    words = Trim(words);
    const std::string_view word = words.substr(0, words.find_first_of(kSpace));
    words.remove_prefix(word.size());
    return word;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> items;
    while (!Trim(text).empty()) {
        const size_t comma = std::min(text.find(','), text.size());
        items.push_back(Trim(text.substr(0, comma)));
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return items;
}

std::string_view WordAt(std::string_view words, int index) {
    std::string_view word;
    for (int i = 0; i <= index && !(word = TakeWord(words)).empty(); ++i) {
    }
    return word;
}

std::optional<int> FindWord(std::string_view words, std::string_view word) {
    word = Trim(word);
    for (int index = 0;; ++index) {
        const std::string_view candidate = TakeWord(words);
        if (candidate.empty()) return std::nullopt;
        if (SameIgnoringCase(candidate, word)) return index;
    }
}

template <>
std::optional<bool> ValueParser<bool>::Parse(std::string_view text) {
    // Comparisons in macros come out as numbers.
    const std::optional<int> index = FindWord("false true 0 1", text);
    if (!index) return std::nullopt;
    return *index % 2 == 1;
}

template <>
std::optional<int> ValueParser<int>::Parse(std::string_view text) {
    return ParseNumber<int>(Trim(text));
}

template <>
std::optional<float> ValueParser<float>::Parse(std::string_view text) {
    const std::optional<float> number = ParseNumber<float>(Trim(text));
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

template <>
std::optional<std::string> ValueParser<std::string>::Parse(std::string_view text) {
    return std::string(text);
}

template <>
std::optional<Vec2> ValueParser<Vec2>::Parse(std::string_view text) {
    const std::optional<float> x = ValueParser<float>::Parse(TakeWord(text));
    const std::optional<float> y = text.empty() ? x : ValueParser<float>::Parse(text);
    if (!x || !y) return std::nullopt;
    return Vec2(*x, *y);
}

template <>
std::optional<Color> ValueParser<Color>::Parse(std::string_view text) {
    text = Trim(text);
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    const std::optional<std::uint32_t> digits = ParseNumber<std::uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    const std::uint32_t rgba = hasAlpha ? *digits : *digits << 8 | 0xff;
    return Color::FromBytes(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff);
}

template <>
std::optional<Sprite> ValueParser<Sprite>::Parse(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return Sprite();
    if (!Resources().HasSprite(text)) return std::nullopt;
    return Resources().LoadSprite(text);
}

}  // namespace engine
