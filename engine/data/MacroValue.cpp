/*
 * Holds the rules by which a value is number, text or both, and looks variables up through nested
 * scopes. The factories decide which of the two members are set, and `IsTrue`, `Number` and `Text`
 * go by that.
 */
#include "engine/data/MacroValue.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/data/Words.h"

namespace engine::macro {
namespace {

// Below this limit a whole number fits `long long`, so the cast is exact.
constexpr double kLargestWhole = 1e15;

/// Six decimals at most and no exponent, so that whatever reads the result needs no more than plain numbers.
std::string FormatNumber(double number) {
    if (number == std::floor(number) && std::abs(number) < kLargestWhole) {
        return std::to_string(static_cast<long long>(number));
    }
    std::string text = fmt::format("{:.6f}", number);
    // Trimming stops at the point, so zeros in front of it stay: 2.5 goes from "2.500000" to
    // "2.5". A tiny negative number shrinks to "-0", which becomes "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace

Value Value::FromNumber(double number) {
    if (!std::isfinite(number)) throw Mistake("the result is not a finite number");
    Value value;
    value.m_number = number;
    return value;
}

Value Value::FromString(std::string text) {
    Value value;
    value.m_text = std::move(text);
    return value;
}

Value Value::FromAuthored(std::string text) {
    Value value = FromString(std::move(text));
    value.m_number = ToNumber(value.m_text);
    return value;
}

// The number decides where there is one: an authored "0" is false, but the literal '0' is a
// non-empty string and true.
bool Value::IsTrue() const {
    return m_number ? *m_number != 0 : !m_text.empty() && m_text != "false";
}

double Value::Number() const {
    if (!m_number) throw Mistake(fmt::format("'{}' is not a number", m_text));
    return *m_number;
}

std::string Value::Text() const {
    // Empty text beside a number marks a computed value, which has no spelling to keep.
    return m_number && m_text.empty() ? FormatNumber(*m_number) : m_text;
}

void Scope::Define(std::string_view name, std::string text) {
    m_variables.emplace_back(name, Value::FromAuthored(std::move(text)));
}

// Searches the newest definition first, then outwards, so later and inner ones hide the rest. The
// pointer may dangle after the next `Define` on the scope that holds the variable.
const Value* Scope::Find(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->m_outer) {
        for (auto variable = scope->m_variables.rbegin(); variable != scope->m_variables.rend(); ++variable) {
            if (variable->first == name) return &variable->second;
        }
    }
    return nullptr;
}

}  // namespace engine::macro
