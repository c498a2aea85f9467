/*
 * Small parsers that work on views and report unfit text with an empty optional rather than an
 * exception.
 */
#include "engine/data/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // The last word has no separator behind it; `min` turns the `npos` into the end of the
        // text.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string_view TrimSpace(std::string_view text) {
    const size_t start = text.find_first_not_of(kWhiteSpace);
    if (start == text.npos) return {};
    return text.substr(start, text.find_last_not_of(kWhiteSpace) + 1 - start);
}

std::optional<double> ToNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // All of the text must be used, so "12px" and " 12" are refused. `from_chars` also accepts
    // "inf" and "nan", hence the last test.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<unsigned> ToRgb(std::string_view text) {
    // Doubles each digit, so "#f80" is read as "#ff8800". The second call checks the '#'.
    if (text.size() == 4) return ToRgb(std::string{text[0], text[1], text[1], text[2], text[2], text[3], text[3]});
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // Stopping early means a letter that is no hex digit. Six digits cannot overflow.
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return rgb;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // Other bytes stay as they are, so UTF-8 text remains valid.
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

}  // namespace engine
