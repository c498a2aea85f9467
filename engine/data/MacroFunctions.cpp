/*
 * Dispatches a call by name: `Functions::Call` tries the table of one-argument functions, then the
 * others one by one, and throws a `Mistake` if nothing fits. Arguments arrive already computed,
 * and each function converts them to numbers or text as it needs. Results are built through the
 * `Value` factories, so one that is not finite, like the square root of -1, is refused there. Only
 * `rand` changes state, by advancing the counter in `m_draws`.
 */
#include "engine/data/MacroFunctions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/data/Words.h"

namespace engine::macro {
namespace {

using Arguments = std::span<const Value>;

// Angles in expressions are in degrees: sin(90) is 1.
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

struct UnaryFunction {
    std::string_view name;
    double (*apply)(double);
};

// An entry here is enough to add a function of one number, because `Call` walks the table and
// checks the argument count.
constexpr UnaryFunction kUnaryFunctions[] = {
    {"sin", [](double x) { return std::sin(x * kRadiansPerDegree); }},
    {"cos", [](double x) { return std::cos(x * kRadiansPerDegree); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
};

/// The index wraps around, so that a short list can colour a long row.
Value Pick(const std::string& list, double index) {
    const auto words = SplitWords(list);
    if (words.empty()) throw Mistake("pick() has nothing to pick from");
    const auto count = static_cast<double>(words.size());
    // Flooring comes first, so -0.5 counts as -1. `fmod` keeps the sign, hence the correction
    // below: with three words, -1 becomes 2, the last word.
    const double wrapped = std::fmod(std::floor(index), count);
    // As an authored value, a picked "12" can still be used in arithmetic.
    return Value::FromAuthored(std::string(words[static_cast<size_t>(wrapped < 0 ? wrapped + count : wrapped)]));
}

unsigned ParseColor(const std::string& text) {
    const std::optional<unsigned> rgb = ToRgb(text);
    if (!rgb) throw Mistake(fmt::format("'{}' is not a colour like #rrggbb", text));
    return *rgb;
}

// Blends each channel on its own. Clamping `share` keeps a channel within 0 to 255 and thus two
// digits long; halfway from #000000 to #ffffff, 127.5 rounds to 128 and gives #808080.
Value Mix(unsigned from, unsigned to, double share) {
    const auto channel = [&](int shift) {
        return std::lround(std::lerp((from >> shift) & 0xff, (to >> shift) & 0xff, std::clamp(share, 0.0, 1.0)));
    };
    return Value::FromString(fmt::format("#{:02x}{:02x}{:02x}", channel(16), channel(8), channel(0)));
}

}  // namespace

Value Functions::Call(std::string_view name, Arguments arguments, std::string_view expression) {
    // Throws when the name fits but the count does not, so the code behind a successful test may
    // index its arguments freely.
    const auto is = [&](std::string_view function, size_t count) {
        if (name != function) return false;
        if (arguments.size() != count) throw Mistake(fmt::format("{}() takes {} argument(s)", name, count));
        return true;
    };
    const auto number = [&](size_t index) { return arguments[index].Number(); };

    for (const UnaryFunction& function : kUnaryFunctions) {
        if (is(function.name, 1)) return Value::FromNumber(function.apply(number(0)));
    }
    if (is("pow", 2)) return Value::FromNumber(std::pow(number(0), number(1)));
    if (is("rand", 2)) return Value::FromNumber(std::lerp(number(0), number(1), DrawFraction(expression)));
    if (is("pick", 2)) return Pick(arguments[0].Text(), number(1));
    if (is("mix", 3)) return Mix(ParseColor(arguments[0].Text()), ParseColor(arguments[1].Text()), number(2));
    if (name == "min" || name == "max") {
        if (arguments.size() < 2) throw Mistake(fmt::format("{}() takes at least 2 arguments", name));
        const auto [least, most] = std::ranges::minmax_element(arguments, {}, &Value::Number);
        // A fresh number is returned, not the argument itself, so an authored "007" comes out as
        // 7.
        return Value::FromNumber((name == "min" ? least : most)->Number());
    }
    throw Mistake(fmt::format("unknown function '{}'", name));
}

// FNV-1a seeds SplitMix64. Both are spelled out because pictures must come out the same with any standard library.
double Functions::DrawFraction(std::string_view expression) {
    uint64_t seed = 0xcbf29ce484222325;
    // The letter must be unsigned, or bytes from 0x80 up would be sign-extended and change the
    // seed.
    for (const unsigned char letter : expression) seed = (seed ^ letter) * 0x100000001b3;
    // The counter starts at 0 for a new text and is raised before use, so repeated draws from the
    // same text use 1, 2, 3 and differ.
    uint64_t bits = seed + ++m_draws[seed] * 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 53 bits fit a double exactly, and scaling them by 2^-53 gives a fraction from 0 up
    // to but not including 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

}  // namespace engine::macro
