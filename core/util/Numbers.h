#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers and lists as they stand in stored text, the same whatever the player's locale.

/// What a stored decimal may carry besides its digits.
struct NumberStyle {
    bool surroundingWhiteSpace = false;
    bool leadingSign = false;
    bool trailingSign = false;
    bool decimalPoint = false;
    bool thousands = false;
};

/// The marks that a stored decimal is written with.
struct NumberCulture {
    std::string_view name;
    char decimalPoint = '.';
    char thousandsSeparator = ',';
};

namespace Globals {

/// Saves, settings and tables are read this way. An exponent is never allowed.
inline constexpr NumberStyle gTryParseNumberStyle{
    .surroundingWhiteSpace = true, .leadingSign = true, .trailingSign = true, .decimalPoint = true, .thousands = true};
/// So "1,234.5" is a little over a thousand, never one and a bit.
inline constexpr NumberCulture gTryParseCulture{.name = "en-GB", .decimalPoint = '.', .thousandsSeparator = ','};

}  // namespace Globals

/// Decimal digits, with a leading sign and surrounding white space allowed. None when it does not fit the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// A finite decimal. Separators stand only between the thousands of the whole part.
std::optional<double> ParseNumber(std::string_view text, const NumberStyle& style = Globals::gTryParseNumberStyle,
                                  const NumberCulture& culture = Globals::gTryParseCulture);

/// The shortest text without an exponent or separators that `ParseNumber` reads back to the same value, in the
/// stored culture. "0" when it is not finite.
std::string FormatNumber(double value);

/// The nearest value that an int can hold.
constexpr int ClampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Stops at the ends of the range instead of wrapping round.
constexpr int SaturatingAdd(int a, int b) {
    return ClampToInt(std::int64_t{a} + b);
}

/// Keeps empty pieces, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, char separator);
