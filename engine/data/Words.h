#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Taking attribute values apart. The results point into the text that was given.
namespace engine {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

/// The non-empty runs between any of `separators`.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = kWhiteSpace);

std::string_view TrimSpace(std::string_view text);

/// The value of `text` when all of it is one finite decimal number.
std::optional<double> ToNumber(std::string_view text);

}  // namespace engine
