/*
 * Reads and writes numbers and lists as text without consulting the locale. Whole numbers and
 * decimals both end in ParseAll, which accepts a text only when from_chars uses it up to the last
 * character; the steps before it take off the white space, signs and separators that from_chars
 * would refuse. Failure comes back as an empty optional, which keeps it apart from a real zero.
 */
#include "core/util/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    // Once a first mark is found, a last one exists too: " 12 " gives first 1, last 2 and so a
    // length of 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSign(char c) {
    return c == '+' || c == '-';
}

template <class T>
std::optional<T> ParseAll(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Empty text, a value too large for T and leftovers as in "12abc" all end here.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign. It is dropped only before a digit, or "+-5" would pass as -5.
    if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
    return ParseAll<T>(text);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text, const NumberStyle& style, const NumberCulture& culture) {
    if (style.surroundingWhiteSpace) text = Trim(text);
    if (text.empty()) return std::nullopt;

    bool negative = false;
    // At most one sign is taken, so "5-" is -5, while the second sign of "-5-" reaches the loop
    // below and is refused.
    if (style.leadingSign && IsSign(text.front())) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (style.trailingSign && IsSign(text.back())) {
        negative = text.back() == '-';
        text.remove_suffix(1);
    }

    std::string digits;
    bool pointSeen = false;
    for (const char c : text) {
        if (IsDigit(c)) {
            digits += c;
        } else if (c == culture.decimalPoint && style.decimalPoint && !pointSeen) {
            digits += '.';
            pointSeen = true;
        } else if (c != culture.thousandsSeparator || !style.thousands || digits.empty() || pointSeen) {
            return std::nullopt;
        }
    }
    // "1,234.5" arrives here as "1234.5". Letters were refused above, so neither "1e5" nor "inf"
    // gets this far; a lone sign leaves no digits and fails here.
    const std::optional<double> value = ParseAll<double>(digits);
    return value && negative ? -*value : value;
}

std::string FormatNumber(double value) {
    if (!std::isfinite(value)) return "0";
    // The smallest double has 324 places after the point.
    std::array<char, 336> text;
    std::string written(text.data(),
                        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr);
    std::ranges::replace(written, '.', Globals::gTryParseCulture.decimalPoint);
    return written;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    // Each piece brings a separator along, and the last one is taken off again; an empty list
    // gives empty text.
    for (const std::string& piece : pieces) (text += piece) += separator;
    if (!text.empty()) text.pop_back();
    return text;
}
