/*
 * Turns the names and paths that templates and animations write into fields, events and objects.
 * Binding and parsing share one lookup, so a name means the same field to both. A bound field
 * keeps its owner's address beside a reference that tells whether the owner still lives, while
 * events and references go by the object tree as it stands at the call.
 */
#include "engine/templates/Fields.h"

#include <algorithm>

#include "engine/data/Words.h"

namespace engine {
namespace {

/// What "scale" or "Image.color" stands for.
struct NamedField {
    const ComponentType* type = nullptr;  ///< Null for a field of the object.
    const Field* field = nullptr;
};

// Splits at the first dot. An unknown component leaves `type` null just as a field of the object
// does, so callers test `field` first.
NamedField FindField(std::string_view name) {
    const size_t dot = name.find('.');
    if (dot == name.npos) return {nullptr, ObjectFields().FindAttribute(name)};
    const ComponentType* type = FindComponentType(name.substr(0, dot));
    return {type, type ? type->fields.FindAttribute(name.substr(dot + 1)) : nullptr};
}

Object* FollowPath(Object& from, std::string_view path) {
    Object* reached = &from;
    for (const std::string_view step : SplitWords(path, "/")) {
        if (step != ".") reached = step == ".." ? reached->Parent() : reached->Find(step);
        // A step that leads nowhere, such as ".." at the root, must end the walk before the next
        // one goes through null.
        if (!reached) break;
    }
    return reached;
}

}  // namespace

std::optional<BoundField> BoundField::Bind(Object& object, std::string_view name) {
    const auto [type, field] = FindField(name);
    if (!field) return std::nullopt;

    const auto bind = [field = field](auto& owner) -> std::optional<BoundField> {
        // `Get` dereferences this result untested, so a field that gives none is refused here.
        if (!field->Get(&owner)) return std::nullopt;
        return BoundField(owner, &owner, *field);
    };
    if (!type) return bind(object);
    for (const auto& component : object.Components()) {
        if (FindComponentType(*component) == type) return bind(*component);
    }
    return std::nullopt;
}

FieldValue BoundField::Get() const {
    // With the owner gone this is the variant's first alternative, the bool false, whatever the
    // field's type.
    return m_alive ? *m_field->Get(m_owner) : FieldValue();
}

std::optional<FieldValue> ParseFieldValue(std::string_view name, std::string_view text) {
    const Field* field = FindField(name).field;
    return field ? field->Parse(text) : std::nullopt;
}

bool SendEvent(Object& object, std::string_view name, std::string_view argument) {
    std::vector<Ref<Component>> components;  // A taker may add components, or destroy the object.
    for (const auto& component : object.Components()) components.emplace_back(component.get());

    bool taken = false;
    // Each `Ref` is read only when its turn comes, so a component that an earlier taker destroyed
    // shows up as null.
    for (Component* component : components) {
        const ComponentType* type = component ? FindComponentType(*component) : nullptr;
        if (type && type->fields.CallEvent(*component, name, argument)) taken = true;
    }
    return taken;
}

bool HasEvent(const Object& object, std::string_view name) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        const ComponentType* type = FindComponentType(*component);
        return type && type->fields.HasEvent(name);
    });
}

Object* ResolveReference(Object& from, std::string_view text) {
    if (Object* reached = FollowPath(from, text)) return reached;
    // From Menu/Panel/Button, "Title" is sought below Button, then below Panel, then below Menu,
    // where the missing parent ends the loop.
    for (Object* scope = &from;; scope = scope->Parent()) {
        if (Object* found = scope->FindBelow(text)) return found;
        if (!scope->Parent()) return FindByPathEnding({scope}, text, Among::All);  // The root may be named too.
    }
}

}  // namespace engine
