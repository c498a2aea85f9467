#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/scene/Object.h"
#include "engine/templates/Values.h"

// What `Fields` fills in, as the loader, the cloner and the animator see it. An `owner` is the address of a record or
// an object, or of a component's `Component` base.

namespace engine {

/// Leads from the objects and components of a tree to their copies.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { m_pairs.push_back({&original, &copy}); }
    /// Comes between the last `Add` and the first `Map`.
    void Seal();

    /// What lies outside the tree maps to itself.
    template <class T>
    T* Map(T* original) const {
        Tracked* copy = original ? Find(*original) : nullptr;
        return copy ? static_cast<T*>(copy) : original;
    }

private:
    struct Pair {
        const Tracked* original;
        Tracked* copy;
    };

    Tracked* Find(const Tracked& original) const;

    std::vector<Pair> m_pairs;
};

/// One attribute of a template, on its way into a field.
struct Setting {
    const DataNode& element;
    const DataAttribute& attribute;
    /// Where references count from.
    Object& object;

    /// Reports, as in: unknown picture "x" in the field "sprite".
    void Reject(std::string_view problem, std::string_view text) const;
    /// Reports a reference that leads nowhere.
    Object* Resolve(std::string_view reference) const;
};

/// One entry of a table. Each kind overrides what it can do.
class Field {
public:
    /// Whether a template gives it as an attribute, or as child elements.
    enum class Source { Attribute, Children };

    Field(std::string_view name, Source source);
    virtual ~Field();

    /// For child elements, their names parted by spaces.
    const std::string& Name() const { return m_name; }
    Source GetSource() const { return m_source; }

    virtual void Load(void* owner, const Setting& setting) const;
    virtual void LoadChildren(void* owner, const DataNode& element, Object& object) const;
    virtual void Copy(void* owner, void* original, const CloneMap& map) const;

    /// These three are for animations. `Parse` and `Get` give nothing for a field that cannot be animated.
    virtual std::optional<FieldValue> Parse(std::string_view text) const;
    virtual std::optional<FieldValue> Get(void* owner) const;
    virtual void Set(void* owner, const FieldValue& value) const;

private:
    std::string m_name;
    Source m_source;
};

/// The fields of one class, and what else templates and animations may call on it.
class FieldTable {
public:
    using PlainEvent = void (Component::*)();
    using TextEvent = void (Component::*)(std::string_view argument);
    using Check = void (Component::*)(const DataNode& element);

    FieldTable();
    FieldTable(FieldTable&&) noexcept;
    ~FieldTable();

    /// Takes over `field`, which replaces an earlier one of its name.
    void Adopt(const Field* field);
    void AddEvent(std::string_view name, PlainEvent plain, TextEvent withText);
    void AddCheck(Check check);

    const Field* FindAttribute(std::string_view name) const;
    const Field* FindChildren(std::string_view element) const;

    /// Sets the fields from `elements`, of which a later one overrides an earlier one, and reports what they name that
    /// is not in the table. The attributes of one element are set in the order of the table.
    void Load(void* owner, std::span<const DataNode> elements, Object& object) const;
    void Copy(void* owner, void* original, const CloneMap& map) const;
    void RunChecks(Component& component, const DataNode& element) const;
    bool HasEvent(std::string_view name) const;
    /// False when there is no such event.
    bool CallEvent(Component& component, std::string_view name, std::string_view argument) const;

private:
    struct Event {
        std::string name;
        PlainEvent plain;
        TextEvent withText;
    };

    void ReportUnknown(const DataNode& element) const;

    std::vector<std::unique_ptr<const Field>> m_fields;
    std::vector<Event> m_events;
    std::vector<Check> m_checks;
};

/// A component class as templates know it.
struct ComponentType {
    using Factory = std::unique_ptr<Component> (*)();

    /// Gives `object` a new component of this class.
    Component& AddTo(Object& object) const;

    std::string name;
    Factory create;
    FieldTable fields;
};

/// The new type's table holds "enabled".
ComponentType& AddComponentType(std::string_view name, const std::type_info& type, ComponentType::Factory create);
const ComponentType* FindComponentType(std::string_view name);
/// Null for a class that `ENGINE_COMPONENT` does not name.
const ComponentType* FindComponentType(const Component& component);

/// The fields that every object has.
const FieldTable& ObjectFields();

}  // namespace engine
