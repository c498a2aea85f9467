/*
 * Fills, copies and searches the fields of a class by way of its table. Load reports unknown
 * names, sets the attributes element by element and then hands each child field the one element
 * that supplies it. The base Field does nothing by default, so the table can call every entry
 * alike and each kind answers only to what it overrides.
 */
#include "engine/templates/FieldTable.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/Words.h"
#include "engine/templates/Fields.h"

namespace engine {
namespace {

bool TakesChild(const Field& field, std::string_view element) {
    if (field.GetSource() != Field::Source::Children) return false;
    // A field named "point curve" takes both point and curve elements. Whole words are compared,
    // so "points" is not taken.
    const std::vector<std::string_view> names = SplitWords(field.Name());
    return std::ranges::find(names, element) != names.end();
}

/// Child elements are never mixed: the last element that has any for the field gives them all.
const DataNode& ChildrenSource(const Field& field, std::span<const DataNode> elements) {
    const auto isTaken = [&](const DataNode& child) { return TakesChild(field, child.name); };
    // Goes from the last element to the first, which is returned even if it has no such child.
    // With children in both a default and its user, only the user's count. The span must not be
    // empty.
    while (elements.size() > 1 && std::ranges::none_of(elements.back().children, isTaken)) {
        elements = elements.first(elements.size() - 1);
    }
    return elements.back();
}

}  // namespace

void Setting::Reject(std::string_view problem, std::string_view text) const {
    element.Report(fmt::format("{} \"{}\" in the field \"{}\" of <{}>", problem, text, attribute.name, element.name));
}

Object* Setting::Resolve(std::string_view reference) const {
    Object* target = ResolveReference(object, reference);
    if (!target) Reject("unknown reference", reference);
    return target;
}

Field::Field(std::string_view name, Source source) : m_name(name), m_source(source) {}
Field::~Field() = default;

// A kind that does not override Copy is silently passed over when a component is cloned.
void Field::Load(void*, const Setting&) const {}
void Field::LoadChildren(void*, const DataNode&, Object&) const {}
void Field::Copy(void*, void*, const CloneMap&) const {}
void Field::Set(void*, const FieldValue&) const {}

std::optional<FieldValue> Field::Parse(std::string_view) const {
    return std::nullopt;
}

std::optional<FieldValue> Field::Get(void*) const {
    return std::nullopt;
}

FieldTable::FieldTable() = default;
FieldTable::FieldTable(FieldTable&&) noexcept = default;
FieldTable::~FieldTable() = default;

void FieldTable::Adopt(const Field* field) {
    // The replacement goes to the end of the table and not into the old place, which matters
    // because Load and Copy follow the table's order. Pointers to the replaced field, as
    // FindAttribute gives them, are no longer valid.
    std::erase_if(m_fields, [&](const auto& earlier) { return earlier->Name() == field->Name(); });
    m_fields.emplace_back(field);
}

// At least one of the two functions must be set, as CallEvent takes `withText` whenever `plain` is
// null.
void FieldTable::AddEvent(std::string_view name, PlainEvent plain, TextEvent withText) {
    std::erase_if(m_events, [&](const Event& earlier) { return earlier.name == name; });
    m_events.push_back({std::string(name), plain, withText});
}

void FieldTable::AddCheck(Check check) {
    m_checks.push_back(check);
}

const Field* FieldTable::FindAttribute(std::string_view name) const {
    for (const auto& field : m_fields) {
        if (field->GetSource() == Field::Source::Attribute && field->Name() == name) return field.get();
    }
    return nullptr;
}

// If several fields take the same element name, the first in the table is returned.
const Field* FieldTable::FindChildren(std::string_view element) const {
    for (const auto& field : m_fields) {
        if (TakesChild(*field, element)) return field.get();
    }
    return nullptr;
}

void FieldTable::Load(void* owner, std::span<const DataNode> elements, Object& object) const {
    for (size_t i = 0; i < elements.size(); ++i) {
        const DataNode& element = elements[i];
        // Runs for every element, so unknown names are reported even in one whose attributes are
        // all overridden.
        ReportUnknown(element);
        for (const auto& field : m_fields) {
            const auto attribute = std::ranges::find(element.attributes, field->Name(), &DataAttribute::name);
            if (attribute == element.attributes.end()) continue;
            // What is overridden is not even read: it may name something that only its default user has.
            const auto overrides = [&](const DataNode& later) { return later.Find(field->Name()) != nullptr; };
            // Only the elements behind this one count. If a default gives width 1 and a later
            // element width 2, the first is skipped and the field is written once, with 2.
            if (std::ranges::none_of(elements.subspan(i + 1), overrides))
                field->Load(owner, {element, *attribute, object});
        }
    }
    // Children come after the attributes of all elements, so a field's LoadChildren finds the
    // owner's attributes already set.
    for (const auto& field : m_fields) {
        if (field->GetSource() != Field::Source::Children) continue;
        field->LoadChildren(owner, ChildrenSource(*field, elements), object);
    }
}

void FieldTable::ReportUnknown(const DataNode& element) const {
    for (const DataAttribute& attribute : element.attributes) {
        if (FindAttribute(attribute.name)) continue;
        element.Report(fmt::format("unknown field \"{}\" of <{}>", attribute.name, element.name));
    }
    for (const DataNode& child : element.children) {
        // Reported at the child itself, so the message leads to the misplaced element and not to
        // its parent.
        if (!FindChildren(child.name)) child.Report(fmt::format("<{}> cannot hold <{}>", element.name, child.name));
    }
}

void FieldTable::Copy(void* owner, void* original, const CloneMap& map) const {
    for (const auto& field : m_fields) field->Copy(owner, original, map);
}

// The checks run in the order in which they were added.
void FieldTable::RunChecks(Component& component, const DataNode& element) const {
    for (const Check check : m_checks) (component.*check)(element);
}

bool FieldTable::HasEvent(std::string_view name) const {
    return std::ranges::find(m_events, name, &Event::name) != m_events.end();
}

bool FieldTable::CallEvent(Component& component, std::string_view name, std::string_view argument) const {
    const auto event = std::ranges::find(m_events, name, &Event::name);
    if (event == m_events.end()) return false;
    // If an event has both functions, the plain one is called and the argument is dropped.
    event->plain ? (component.*event->plain)() : (component.*event->withText)(argument);
    return true;
}

}  // namespace engine
