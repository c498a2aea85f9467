/*
 * Each constructor that takes a list path also builds the function that labels a choice, and both
 * functions read JSON through the same two helpers.
 */
#include "tools/editor/DropdownAttribute.h"

namespace editor {
namespace {

using Choice = DropdownAttribute::Choice;

// A string is returned bare, since dump() would put it in quotes.
std::string TextOf(const Choice& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<std::string> PropertyOf(const Choice& choice, const std::string& property) {
    // A choice that is not an object has no properties, so find gives end() for it. A null
    // property counts as missing.
    const auto value = choice.find(property);
    if (value == choice.end() || value->is_null()) return std::nullopt;
    return TextOf(*value);
}

}  // namespace

// The function keeps its own copy of the property name, so changing ItemNameProperty later does
// not change the labels. The copy is taken from the member because the parameter has been moved
// from by then.
DropdownAttribute::DropdownAttribute(std::string listPath, std::string itemNameProperty)
    : ListPath(std::move(listPath)),
      ItemNameProperty(std::move(itemNameProperty)),
      GetItemName([property = ItemNameProperty](const Choice& choice) { return PropertyOf(choice, property); }) {}

DropdownAttribute::DropdownAttribute(std::string listPath)
    : ListPath(std::move(listPath)),
      GetItemName([](const Choice& choice) { return PropertyOf(choice, "name").value_or(TextOf(choice)); }) {}

}  // namespace editor
