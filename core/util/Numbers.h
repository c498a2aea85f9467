#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers and lists as they stand in stored text, the same whatever the player's locale.

/// Decimal digits, with a leading sign and surrounding white space allowed. None when it does not fit the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// A finite decimal with a point. White space around it, a sign at either end and commas between the thousands are
/// allowed; an exponent is not.
std::optional<double> ParseNumber(std::string_view text);

/// The shortest text without an exponent that `ParseNumber` reads back to the same value. "0" when it is not finite.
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
