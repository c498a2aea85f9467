#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The values and variables of the macro language. Only the expander uses these.
namespace engine::macro {

/// A mistake in an authored file. The expander knows which element it was working on, and reports it there.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A number, a string, or a string that acts as a number and yet keeps its spelling ("007").
class Value {
public:
    static Value FromNumber(double number);
    static Value FromString(std::string text);
    /// A string that also acts as a number if it looks like one.
    static Value FromAuthored(std::string text);

    Value() = default;

    bool IsNumber() const { return m_number.has_value(); }
    bool IsTrue() const;
    double Number() const;
    std::string Text() const;

private:
    std::optional<double> m_number;
    std::string m_text;
};

/// The variables that one element has declared so far, in front of those of the elements around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : m_outer(outer) {}

    /// `name` must outlive the scope.
    void Define(std::string_view name, std::string text);
    const Value* Find(std::string_view name) const;

private:
    const Scope* m_outer;
    std::vector<std::pair<std::string_view, Value>> m_variables;
};

}  // namespace engine::macro
