/*
 * Builds the one table of the fields that an object itself has, through which templates load them
 * and animations bind them. Whole values pass through the object's own getters and setters. A
 * field for part of a value reads the current whole, replaces its part and writes the whole back,
 * so the table holds no values of its own.
 */
#include "engine/templates/FieldKinds.h"

namespace engine {
namespace {

struct Anchors {
    Vec2 min;
    Vec2 max;
};

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

constexpr Anchors At(float x, float y) {
    return {{x, y}, {x, y}};
}

// Here y grows upward: "top" is 1 and "bottom" 0. For a point min equals max, while "fill-x" runs
// from 0 to 1 along x at the middle height, 0.5.
const NamedAnchors kNamedAnchors[] = {
    {"top-left", At(0, 1)},
    {"top", At(0.5f, 1)},
    {"top-right", At(1, 1)},
    {"left", At(0, 0.5f)},
    {"center", At(0.5f, 0.5f)},
    {"right", At(1, 0.5f)},
    {"bottom-left", At(0, 0)},
    {"bottom", At(0.5f, 0)},
    {"bottom-right", At(1, 0)},
    {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
};

}  // namespace

// Has to be declared before `AddAnchors` makes use of it, and outside the unnamed namespace, which
// does not enclose the primary template.
template <>
std::optional<Anchors> ValueParser<Anchors>::Parse(std::string_view text) {
    for (const auto& [name, anchors] : kNamedAnchors) {
        if (name == text) return anchors;
    }
    // Names match exactly, and anything else is read as a point: "0.5" puts both corners at (0.5,
    // 0.5), the same as "center".
    const std::optional<Vec2> point = ValueParser<Vec2>::Parse(text);
    if (!point) return std::nullopt;
    return Anchors{*point, *point};
}

namespace {

// The accessors are plain function pointers, so lambdas passed as such may capture nothing.
// `owner` must point to an `Object`.
template <class V>
class ObjectField final : public detail::ValueField<V> {
public:
    using Getter = V (*)(const Object&);
    using Setter = void (*)(Object&, V);

    ObjectField(std::string_view name, Getter get, Setter set) : detail::ValueField<V>(name), m_get(get), m_set(set) {}

private:
    V Read(void* owner) const override { return m_get(*static_cast<Object*>(owner)); }
    void Write(void* owner, const V& value) const override { m_set(*static_cast<Object*>(owner), value); }

    Getter m_get;
    Setter m_set;
};

template <class V, V (Object::*get)() const, void (Object::*set)(V)>
void AddPlain(FieldTable& table, std::string_view name) {
    table.Adopt(new detail::PropertyField<Object, V, V>(name, get, set));
}

/// A pair, and each of its coordinates as a field that leaves the other alone.
template <Vec2 (Object::*get)() const, void (Object::*set)(Vec2)>
void AddPair(FieldTable& table, std::string_view both, std::string_view x, std::string_view y) {
    AddPlain<Vec2, get, set>(table, both);
    // The other coordinate is read anew at each write: with the pair at (3, 4), setting x to 10
    // stores (10, 4).
    table.Adopt(new ObjectField<float>(
        x, [](const Object& object) { return (object.*get)().x; },
        [](Object& object, float value) {
            (object.*set)({value, (object.*get)().y});
        }));
    table.Adopt(new ObjectField<float>(
        y, [](const Object& object) { return (object.*get)().y; },
        [](Object& object, float value) {
            (object.*set)({(object.*get)().x, value});
        }));
}

void AddAnchors(FieldTable& table) {
    // `FieldValue` cannot hold `Anchors`, so animations have to go by "anchorMin" and "anchorMax".
    table.Adopt(new ObjectField<Anchors>(
        "anchor",
        [](const Object& object) {
            return Anchors{object.AnchorMin(), object.AnchorMax()};
        },
        [](Object& object, Anchors anchors) { object.SetAnchors(anchors.min, anchors.max); }));
    table.Adopt(new ObjectField<Vec2>(
        "anchorMin", [](const Object& object) { return object.AnchorMin(); },
        [](Object& object, Vec2 min) { object.SetAnchors(min, object.AnchorMax()); }));
    table.Adopt(new ObjectField<Vec2>(
        "anchorMax", [](const Object& object) { return object.AnchorMax(); },
        [](Object& object, Vec2 max) { object.SetAnchors(object.AnchorMin(), max); }));
}

/// Each field sets one stored value and nothing else, and a whole comes before its parts, so that the order in which a
/// template names them makes no difference.
FieldTable DescribeObject() {
    FieldTable table;
    // `PrototypeBuilder` sets names ahead of the other fields, but `TakeObjectFields` needs this
    // entry to tell that a name on a component's element is the object's.
    table.Adopt(
        new detail::PropertyField<Object, const std::string&, std::string>("name", &Object::Name, &Object::SetName));
    AddPlain<bool, &Object::IsActive, &Object::SetActive>(table, "active");
    AddAnchors(table);
    AddPlain<Vec2, &Object::Pivot, &Object::SetPivot>(table, "pivot");
    // With width="200" size="100", the pair first gives (100, 100) and the width then makes it
    // (200, 100).
    AddPair<&Object::SizeDelta, &Object::SetSizeDelta>(table, "size", "width", "height");
    AddPair<&Object::AnchoredPosition, &Object::SetAnchoredPosition>(table, "pos", "x", "y");
    AddPair<&Object::LocalScale, &Object::SetLocalScale>(table, "scale", "scaleX", "scaleY");
    AddPlain<float, &Object::LocalRotation, &Object::SetLocalRotation>(table, "rotation");
    AddPlain<float, &Object::Depth, &Object::SetDepth>(table, "depth");
    return table;
}

}  // namespace

const FieldTable& ObjectFields() {
    // Built at the first call, so that it is also ready during static initialisation, and kept
    // until exit, since bound fields point into it.
    static const FieldTable table = DescribeObject();
    return table;
}

}  // namespace engine
