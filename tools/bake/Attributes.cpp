/*
 * Reads attributes of authored elements and throws a Failure at the first thing that does not fit,
 * so callers get usable values or none. ReadNumber builds on ReadNumbers, and UniqueNames on
 * ReadName, so the stricter checks of the inner function hold for both.
 */
#include "tools/bake/Attributes.h"

#include <algorithm>
#include <cctype>

#include "engine/data/Words.h"
#include "tools/bake/Failure.h"

namespace bake {

void AllowAttributes(const engine::DataNode& element, std::initializer_list<std::string_view> known) {
    // Names are compared exactly, so a slip such as densty is reported instead of being ignored.
    for (const engine::DataAttribute& attribute : element.attributes) {
        if (std::ranges::find(known, attribute.name) == known.end()) {
            throw Failure(element, fmt::format("<{}> has no attribute '{}'", element.name, attribute.name));
        }
    }
}

std::string ReadName(const engine::DataNode& element) {
    std::string name(element.Get("name"));
    // The parameter is unsigned because isalnum is undefined for negative values, which a plain
    // char may hold.
    const auto isFit = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ' '; };
    if (name.empty() || !std::ranges::all_of(name, isFit)) {
        throw Failure(element, fmt::format("the name '{}' must be made of letters, digits, spaces and _ - .", name));
    }
    return name;
}

void UniqueNames::Add(const engine::DataNode& element) {
    const std::string name = ReadName(element);
    // The lower-case form is stored, so A is refused after a, while the message shows the name as
    // authored.
    if (!m_names.insert(engine::LowerCase(name)).second) {
        throw Failure(element, fmt::format("there is already a {} named '{}'", element.name, name));
    }
}

std::vector<double> ReadNumbers(const engine::DataNode& element, std::string_view attribute, size_t count) {
    const auto words = engine::SplitWords(element.Get(attribute));
    std::vector<double> numbers;
    for (const std::string_view word : words) {
        if (const auto number = engine::ToNumber(word)) numbers.push_back(*number);
    }
    // Both counts are needed. For two numbers, "8 x" has enough words but one number, and "8 x 8"
    // has two numbers but a word too many.
    if (words.size() != count || numbers.size() != count) {
        throw Failure(element, fmt::format("{}=\"{}\" must be {} number(s)", attribute, element.Get(attribute), count));
    }
    return numbers;
}

double ReadNumber(const engine::DataNode& element, std::string_view attribute, double fallback, double least,
                  double most) {
    // The fallback is returned as it is, without a check against the bounds. An attribute that is
    // present but empty does not get it and is refused below.
    if (!element.Find(attribute)) return fallback;
    const double number = ReadNumbers(element, attribute, 1)[0];
    if (number < least || number > most) {
        throw Failure(element, fmt::format("'{}' must be between {} and {}", attribute, least, most));
    }
    return number;
}

}  // namespace bake
