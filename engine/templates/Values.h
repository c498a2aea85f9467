#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"

// How templates write values.

namespace engine {

/// A field's value as an animation sees it. An enumeration goes by its name, so that it steps and never glides.
using FieldValue = std::variant<bool, int, float, Vec2, Color, Sprite, std::string>;

/// The items between the commas, without the space around them; none for a blank text.
std::vector<std::string_view> SplitList(std::string_view text);
/// Of words parted by white space: the one at `index`, or empty.
std::string_view WordAt(std::string_view words, int index);
/// Of words parted by white space: the index of `word`, ignoring case.
std::optional<int> FindWord(std::string_view words, std::string_view word);

/// Gives an enumeration whose members count up from 0 the names that templates write:
/// `template <> inline constexpr std::string_view engine::kEnumNames<Side> = "LEFT RIGHT";`
template <class E>
inline constexpr std::string_view kEnumNames{};

template <class E>
std::string_view EnumName(E value) {
    static_assert(!kEnumNames<E>.empty(), "the enumeration needs kEnumNames");
    return WordAt(kEnumNames<E>, static_cast<int>(value));
}

/// Ignores case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    static_assert(!kEnumNames<E>.empty(), "the enumeration needs kEnumNames");
    const std::optional<int> index = FindWord(kEnumNames<E>, name);
    if (!index) return std::nullopt;
    return static_cast<E>(*index);
}

/// Reads a value as templates write it. Exists for bool, int, float, std::string, Vec2 ("x y", or one number for
/// both), Color ("#rrggbb" or "#rrggbbaa"), Sprite (empty for none), named enumerations, and optionals and vectors of
/// these (parted by commas). A further type specialises this template.
template <class V>
struct ValueParser {
    static std::optional<V> Parse(std::string_view text) { return ParseEnum<V>(text); }
};

template <>
std::optional<bool> ValueParser<bool>::Parse(std::string_view text);
template <>
std::optional<int> ValueParser<int>::Parse(std::string_view text);
template <>
std::optional<float> ValueParser<float>::Parse(std::string_view text);
template <>
std::optional<std::string> ValueParser<std::string>::Parse(std::string_view text);
template <>
std::optional<Vec2> ValueParser<Vec2>::Parse(std::string_view text);
template <>
std::optional<Color> ValueParser<Color>::Parse(std::string_view text);
template <>
std::optional<Sprite> ValueParser<Sprite>::Parse(std::string_view text);

template <class V>
struct ValueParser<std::optional<V>> {
    static std::optional<std::optional<V>> Parse(std::string_view text) {
        std::optional<V> value = ValueParser<V>::Parse(text);
        if (!value) return std::nullopt;
        return std::make_optional(std::move(value));
    }
};

template <class V>
struct ValueParser<std::vector<V>> {
    static std::optional<std::vector<V>> Parse(std::string_view text) {
        std::vector<V> values;
        for (std::string_view item : SplitList(text)) {
            std::optional<V> value = ValueParser<V>::Parse(item);
            if (!value) return std::nullopt;
            values.push_back(std::move(*value));
        }
        return values;
    }
};

}  // namespace engine
