#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box that moves, turns and scales with its object. One that is not running touches nothing.
///
/// Fields: box (its size; absent: the object's), offset, layer.
class BoxCollider : public Component {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec2 BoxSize() const;
    void SetBoxSize(Vec2 size);
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    const std::string& Layer() const;
    void SetLayer(std::string_view layer);

    bool Touches(const BoxCollider& other) const;
    bool Contains(Vec2 worldPoint) const;
};

/// The colliders of that layer which the ray meets within `length`, nearest first.
std::vector<BoxCollider*> RaycastAll(Vec2 origin, Vec2 direction, float length, std::string_view layer);

}  // namespace engine
