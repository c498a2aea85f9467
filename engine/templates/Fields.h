#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Math.h"
#include "engine/data/DataNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {

/// Gives an enumeration whose members count up from 0 the names that templates write:
/// `template <> inline constexpr std::string_view engine::kEnumNames<Side> = "LEFT RIGHT";`
template <class E>
inline constexpr std::string_view kEnumNames{};

template <class E>
std::string_view EnumName(E value);
template <class E>
std::optional<E> ParseEnum(std::string_view name);

/// Reads a value as templates write it. Exists for bool, int, float, std::string, Vec2 ("x y", or one number for
/// both), Color ("#rrggbb" or "#rrggbbaa"), Sprite, named enumerations and vectors of these (parted by commas).
/// A further type specialises this template.
template <class V>
struct ValueParser;  // static std::optional<V> Parse(std::string_view text);

/// The table through which a class's fields are loaded from templates, cloned and animated. What it does not list is
/// not copied to a clone. Every component also has the field "enabled".
template <class T>
class Fields {
public:
    /// A value that `ValueParser` reads, or a `Ref` (or vector of them) to an object or component of the template.
    template <class V>
    Fields& Add(std::string_view name, V T::*member);
    /// The same, and `changed` is called after every write.
    template <class V>
    Fields& Add(std::string_view name, V T::*member, void (T::*changed)());
    /// A field that exists only as a getter and a setter. It is loaded and animated, but not copied.
    template <class G, class S>
    Fields& AddProperty(std::string_view name, G (T::*get)() const, void (T::*set)(S));
    /// Child elements of that name, each read into a struct that has a `Describe` of its own.
    template <class R>
    Fields& AddRecords(std::string_view element, std::vector<R> T::*member);
    /// For a format of the component's own: `read` gets the component's element and deals with its children named in
    /// `elements` (parted by spaces); clones get a copy of `member`.
    template <class V>
    Fields& AddContent(std::string_view elements, V T::*member, V (*read)(const DataNode& element));
    /// Something that animation clips may call.
    Fields& AddEvent(std::string_view name, void (T::*call)());
    Fields& AddEvent(std::string_view name, void (T::*call)(std::string_view argument));
    /// Takes in the table of a base class. A class without a `Describe` has its base's table anyway.
    template <class Base>
    Fields& Inherit();
};

/// A field's value as an animation sees it.
using FieldValue = std::variant<bool, int, float, Vec2, Color, Sprite, std::string>;

/// One field of one object or component. It does nothing once that is gone.
class BoundField {
public:
    /// `name` is a field of the object ("scale") or of one of its components ("Image.color").
    static std::optional<BoundField> Bind(Object& object, std::string_view name);
    FieldValue Get() const;
    void Set(const FieldValue& value) const;
};

/// Reads `text` as a value of the field that `BoundField::Bind` would find under that name on any object.
std::optional<FieldValue> ParseFieldValue(std::string_view name, std::string_view text);

/// Calls the event on every component of `object` that has it; false when none does.
bool SendEvent(Object& object, std::string_view name, std::string_view argument);

template <class T>
bool RegisterComponent(std::string_view name);

}  // namespace engine

/// Makes a component known to templates under its class name. Goes in its source file, in its own namespace.
#define ENGINE_COMPONENT(Type) \
    [[maybe_unused]] static const bool k##Type##Registered = ::engine::RegisterComponent<Type>(#Type)
