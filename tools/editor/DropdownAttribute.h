#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace editor {

/// Says that a field is edited by picking from a list, and how the choices are labelled. A choice is any value, as
/// JSON.
struct DropdownAttribute {
    using Choice = nlohmann::json;

    /// Labels a choice by one of its properties; a choice that lacks it has no label.
    DropdownAttribute(std::string listPath, std::string itemNameProperty);
    /// Labels a choice by its "name" if it has one, and else by its text.
    explicit DropdownAttribute(std::string listPath);
    DropdownAttribute() = default;

    /// Of the field.
    Choice::value_t Type = Choice::value_t::null;
    /// Where the choices are found.
    std::string ListPath;
    std::string ItemNameProperty;
    std::vector<Choice> List;
    int SelectedID = -1;
    std::function<std::optional<std::string>(const Choice&)> GetItemName;
};

}  // namespace editor
