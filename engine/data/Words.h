#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Taking attribute values apart. Views point into the text that was given.
namespace engine {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

/// The non-empty runs between any of `separators`.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = kWhiteSpace);

std::string_view TrimSpace(std::string_view text);

/// The value of `text` when all of it is one finite decimal number.
std::optional<double> ToNumber(std::string_view text);

/// "#rrggbb" or "#rgb" as 0xrrggbb.
std::optional<unsigned> ToRgb(std::string_view text);

/// Lowers A to Z only, which is all that names and paths need.
std::string LowerCase(std::string_view text);

}  // namespace engine
