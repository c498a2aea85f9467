#include "engine/data/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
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
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace engine
