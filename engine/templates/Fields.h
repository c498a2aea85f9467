#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/templates/FieldKinds.h"

namespace engine {

/// The table through which a class's fields are loaded from templates, cloned and animated. What it does not list is
/// not copied to a clone. Every component also has the field "enabled". Members may be inherited or overloaded.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : m_table(table) {}

    /// A value that `ValueParser` reads, or a `Ref` (or vector of them) to an object or component of the template.
    /// `changed` is called after every write, also in a prototype and in a clone that has yet to join the scene.
    template <class V, class Owner>
    Fields& Add(std::string_view name, V Owner::*member, void (T::*changed)() = nullptr) {
        return Adopt(new detail::MemberField<T, V>(name, member, changed));
    }

    /// A field that exists only as a getter and a setter. It is loaded and animated, but not copied. Of overloaded
    /// setters, the one that takes the getter's type is meant.
    template <class G, class Getter, class S = std::remove_cvref_t<G>, class Setter = T>
    Fields& AddProperty(std::string_view name, G (Getter::*get)() const, void (Setter::*set)(S)) {
        return Adopt(new detail::PropertyField<T, G, S>(name, get, set));
    }

    /// Child elements of that name, each read into a struct that has a `Describe` of its own.
    template <class R, class Owner>
    Fields& AddRecords(std::string_view element, std::vector<R> Owner::*member) {
        return Adopt(new detail::RecordsField<T, R>(element, member, &Fields<R>::Table));
    }

    /// For a format of the component's own: `read` gets the component's element and deals with its children named in
    /// `elements` (parted by spaces); clones get a copy of `member`.
    template <class V, class Owner>
    Fields& AddContent(std::string_view elements, V Owner::*member,
                       std::type_identity_t<V> (*read)(const DataNode& element)) {
        return Adopt(new detail::ContentField<T, V>(elements, member, read));
    }

    /// Something that animation clips may call.
    Fields& AddEvent(std::string_view name, void (T::*call)()) {
        m_table.AddEvent(name, static_cast<FieldTable::PlainEvent>(call), nullptr);
        return *this;
    }
    Fields& AddEvent(std::string_view name, void (T::*call)(std::string_view argument)) {
        m_table.AddEvent(name, nullptr, static_cast<FieldTable::TextEvent>(call));
        return *this;
    }

    /// Lets the component look for mistakes once its whole prototype stands. It reports them through `element`.
    Fields& AddCheck(void (T::*check)(const DataNode& element)) {
        m_table.AddCheck(static_cast<FieldTable::Check>(check));
        return *this;
    }

    /// Takes in the table of a base class. A class without a `Describe` has its base's table anyway.
    template <class Base>
    Fields& Inherit() {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Component, Base>);
        Fields<Base>::Fill(m_table);
        return *this;
    }

    /// Adds what the class describes to `table`.
    static void Fill([[maybe_unused]] FieldTable& table) {
        if constexpr (requires { &T::Describe; }) FillWith(table, &T::Describe);
    }

    /// The table of a class that is no component.
    static const FieldTable& Table() {
        static const FieldTable table = [] {
            FieldTable filled;
            Fill(filled);
            return filled;
        }();
        return table;
    }

private:
    template <class Described>
    static void FillWith(FieldTable& table, void (*describe)(Fields<Described>&)) {
        Fields<Described> fields(table);
        describe(fields);
    }

    Fields& Adopt(const Field* field) {
        m_table.Adopt(field);
        return *this;
    }

    FieldTable& m_table;
};

/// One field of one object or component. It does nothing once that is gone.
class BoundField {
public:
    /// `name` is a field of the object ("scale") or of one of its components ("Image.color"). Only fields whose type a
    /// `FieldValue` holds can be bound.
    static std::optional<BoundField> Bind(Object& object, std::string_view name);
    FieldValue Get() const;
    /// A value of another type than the field's is ignored.
    void Set(const FieldValue& value) const {
        if (m_alive) m_field->Set(m_owner, value);
    }

    bool operator==(const BoundField& other) const { return m_owner == other.m_owner && m_field == other.m_field; }

private:
    BoundField(const Tracked& alive, void* owner, const Field& field)
        : m_alive(&alive), m_owner(owner), m_field(&field) {}

    Ref<const Tracked> m_alive;
    void* m_owner;
    const Field* m_field;
};

/// Reads `text` as a value of the field that `BoundField::Bind` would find under that name on any object.
std::optional<FieldValue> ParseFieldValue(std::string_view name, std::string_view text);

/// Calls the event on every component of `object` that has it; false when none does.
bool SendEvent(Object& object, std::string_view name, std::string_view argument);
/// Whether `SendEvent` would find a taker.
bool HasEvent(const Object& object, std::string_view name);

/// The object that a template means by `text`: a path from `from` ("." is itself, ".." its parent), or else a name or
/// path ending below it, or else below its nearest ancestor that has one. Null when there is none.
Object* ResolveReference(Object& from, std::string_view text);

template <class T>
bool RegisterComponent(std::string_view name) {
    const auto create = []() -> std::unique_ptr<Component> { return MakeComponent<T>(); };
    Fields<T>::Fill(AddComponentType(name, typeid(T), create).fields);
    return true;
}

}  // namespace engine

/// Makes a component known to templates under its class name. Goes in its source file, in its own namespace.
#define ENGINE_COMPONENT(Type) \
    [[maybe_unused]] static const bool k##Type##Registered = ::engine::RegisterComponent<Type>(#Type)
