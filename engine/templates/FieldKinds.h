/*
 * Reads, writes and copies the fields of records, objects and components that are known only by an
 * untyped address. Transfer says how one kind of value is parsed and how it is carried to a clone,
 * and the field classes apply it to members, properties and child elements. ValueField holds the
 * loading and the animation access for a value type, and reaches the owner through the Read and
 * Write of its subclasses. References are copied through a CloneMap, which must be sealed by then.
 */
#pragma once

#include <type_traits>
#include <utility>

#include "engine/templates/FieldTable.h"

// The kinds of entry that `Fields` puts in a table.

namespace engine::detail {

template <class T>
T& OwnerAs(void* owner) {
    // A component's address was taken from its Component base, so it must be turned back into that
    // base first. With several bases, T may start at another address, and a direct cast would miss
    // it.
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T&>(*static_cast<Component*>(owner));
    } else {
        return *static_cast<T*>(owner);
    }
}

template <class V, class... Candidates>
inline constexpr bool kIsOneOf = (std::is_same_v<V, Candidates> || ...);

/// How a value of type V is read from a template, and carried over to a clone.
template <class V>
struct Transfer {
    // An empty result means that the text was bad and has been reported, and ValueField::Load then
    // leaves the field as it was.
    static std::optional<V> Read(const Setting& setting) {
        std::optional<V> value = ValueParser<V>::Parse(setting.attribute.value);
        constexpr bool kPicture = kIsOneOf<V, Sprite, std::vector<Sprite>>;
        if (!value) setting.Reject(kPicture ? "unknown picture" : "bad value", setting.attribute.value);
        return value;
    }
    static void Copy(V& to, const V& from, const CloneMap&) { to = from; }
};

template <class T>
T* ResolveAs(const Setting& setting, std::string_view reference) {
    Object* object = setting.Resolve(reference);
    if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
        return object;
    } else {
        T* component = object ? object->Get<std::remove_const_t<T>>() : nullptr;
        // A reference that leads nowhere was already reported by Setting::Resolve, so only an
        // object that lacks the component is reported here.
        if (object && !component) setting.Reject("no component of the right kind on", reference);
        return component;
    }
}

template <class T>
struct Transfer<Ref<T>> {
    // There is a value in every case: an empty attribute clears the reference without a report,
    // and one that cannot be resolved also ends as null instead of keeping the default.
    static std::optional<Ref<T>> Read(const Setting& setting) {
        return setting.attribute.value.empty() ? Ref<T>() : Ref<T>(ResolveAs<T>(setting, setting.attribute.value));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) { to = map.Map(from.Get()); }
};

template <class T>
struct Transfer<std::vector<Ref<T>>> {
    using List = std::vector<Ref<T>>;

    static std::optional<List> Read(const Setting& setting) {
        List list;
        for (std::string_view reference : SplitList(setting.attribute.value)) {
            // References that fail are left out and not stored as null, so three references with
            // one bad one give a list of two.
            if (T* target = ResolveAs<T>(setting, reference)) list.emplace_back(target);
        }
        return list;
    }
    static void Copy(List& to, const List& from, const CloneMap& map) {
        to = from;
        // The list holds the originals at first, and each is then replaced by its copy. Null
        // entries stay null.
        for (Ref<T>& ref : to) ref = map.Map(ref.Get());
    }
};

/// An attribute of type V. Being the same for every class, most of its code is shared between them.
template <class V>
class ValueField : public Field {
public:
    explicit ValueField(std::string_view name) : Field(name, Source::Attribute) {}

    void Load(void* owner, const Setting& setting) const override {
        if (const std::optional<V> value = Transfer<V>::Read(setting)) Write(owner, *value);
    }

    // Bad text gives nothing, just like a field that cannot be animated. No report is made here,
    // unlike in Load.
    std::optional<FieldValue> Parse([[maybe_unused]] std::string_view text) const override {
        if constexpr (kAnimated) {
            if (const std::optional<V> value = ValueParser<V>::Parse(text)) return Wrap(*value);
        }
        return std::nullopt;
    }

    std::optional<FieldValue> Get([[maybe_unused]] void* owner) const override {
        if constexpr (kAnimated) return Wrap(Read(owner));
        return std::nullopt;
    }

    void Set([[maybe_unused]] void* owner, [[maybe_unused]] const FieldValue& value) const override {
        // An enum travels as its name, as Wrap makes it, and is parsed back here. A value of
        // another type, or a name that the enum lacks, leaves the field unchanged.
        if constexpr (std::is_enum_v<V>) {
            const std::string* name = std::get_if<std::string>(&value);
            if (const std::optional<V> member = name ? ValueParser<V>::Parse(*name) : std::nullopt) {
                Write(owner, *member);
            }
        } else if constexpr (kAnimated) {
            if (const V* typed = std::get_if<V>(&value)) Write(owner, *typed);
        }
    }

private:
    // Enums with known names and the listed types can be animated. References and lists cannot.
    static constexpr bool kAnimated =
        !kEnumNames<V>.empty() || kIsOneOf<V, bool, int, float, Vec2, Color, Sprite, std::string>;

    static FieldValue Wrap(const V& value) {
        if constexpr (std::is_enum_v<V>) {
            return std::string(EnumName(value));
        } else {
            // Naming the alternative keeps the variant from choosing one by conversion, so Set
            // finds exactly the type V again.
            return FieldValue(std::in_place_type<V>, value);
        }
    }

    virtual V Read(void* owner) const = 0;
    virtual void Write(void* owner, const V& value) const = 0;
};

// A field that is a plain data member. After each write or copy it calls `changed`, which may be
// null, so that the owner can bring what depends on the member up to date.
template <class T, class V>
class MemberField final : public ValueField<V> {
public:
    MemberField(std::string_view name, V T::*member, void (T::*changed)())
        : ValueField<V>(name), m_member(member), m_changed(changed) {}

    void Copy(void* owner, void* original, const CloneMap& map) const override {
        Transfer<V>::Copy(OwnerAs<T>(owner).*m_member, OwnerAs<T>(original).*m_member, map);
        // Runs as soon as this one member is copied, when fields later in the table still hold the
        // values the copy was made with.
        Notify(owner);
    }

private:
    V Read(void* owner) const override { return OwnerAs<T>(owner).*m_member; }
    void Write(void* owner, const V& value) const override {
        OwnerAs<T>(owner).*m_member = value;
        Notify(owner);
    }
    void Notify(void* owner) const {
        if (m_changed) (OwnerAs<T>(owner).*m_changed)();
    }

    V T::*m_member;
    void (T::*m_changed)();
};

/// What holds the result of a getter.
template <class G>
using Stored = std::conditional_t<std::is_same_v<G, std::string_view>, std::string, std::remove_cvref_t<G>>;

// A field behind a getter and a setter. It does not override Copy, so cloning a table passes over
// it, and what the property stands for must reach the clone in another way.
template <class T, class G, class S>
class PropertyField final : public ValueField<Stored<G>> {
public:
    PropertyField(std::string_view name, G (T::*get)() const, void (T::*set)(S))
        : ValueField<Stored<G>>(name), m_get(get), m_set(set) {}

private:
    // A getter that returns a string_view has its text copied into a string here, so the value
    // does not depend on the owner's storage.
    Stored<G> Read(void* owner) const override { return Stored<G>((OwnerAs<T>(owner).*m_get)()); }
    void Write(void* owner, const Stored<G>& value) const override { (OwnerAs<T>(owner).*m_set)(value); }

    G (T::*m_get)() const;
    void (T::*m_set)(S);
};

template <class T, class R>
class RecordsField final : public Field {
public:
    /// The records' table is asked for late, since a record may hold records of its own kind.
    RecordsField(std::string_view element, std::vector<R> T::*member, const FieldTable& (*table)())
        : Field(element, Source::Children), m_member(member), m_table(table) {}

    void LoadChildren(void* owner, const DataNode& element, Object& object) const override {
        std::vector<R>& records = OwnerAs<T>(owner).*m_member;
        for (const DataNode& child : element.children) {
            // Records are added behind those already in the list. The new record's address is used
            // only during this Load, since the next emplace_back may move the records. The child
            // is passed as a list of one, so nothing overrides its attributes.
            if (child.name == Name()) m_table().Load(&records.emplace_back(), {&child, 1}, object);
        }
    }

    void Copy(void* owner, void* original, const CloneMap& map) const override {
        std::vector<R>& to = OwnerAs<T>(owner).*m_member;
        // The new owner may have been constructed with records of its own, which would otherwise
        // stand before the copied ones.
        to.clear();
        for (R& record : OwnerAs<T>(original).*m_member) m_table().Copy(&to.emplace_back(), &record, map);
    }

private:
    std::vector<R> T::*m_member;
    const FieldTable& (*m_table)();
};

template <class T, class V>
class ContentField final : public Field {
public:
    ContentField(std::string_view elements, V T::*member, V (*read)(const DataNode&))
        : Field(elements, Source::Children), m_member(member), m_read(read) {}

    // This is also called when the element has no child for the field, so `m_read` must cope with
    // that, and its result replaces the member all the same.
    void LoadChildren(void* owner, const DataNode& element, Object&) const override {
        OwnerAs<T>(owner).*m_member = m_read(element);
    }
    void Copy(void* owner, void* original, const CloneMap& map) const override {
        Transfer<V>::Copy(OwnerAs<T>(owner).*m_member, OwnerAs<T>(original).*m_member, map);
    }

private:
    V T::*m_member;
    V (*m_read)(const DataNode&);
};

}  // namespace engine::detail
