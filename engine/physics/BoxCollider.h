#pragma once

#include <optional>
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

    void SetBoxSize(Vec2 size) { m_box = size; }
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { m_offset = offset; }
    const std::string& Layer() const { return m_layer; }

    /// Boxes that only share an edge do not touch.
    bool Touches(const BoxCollider& other) const;
    bool Contains(Vec2 worldPoint) const;
    /// How far the ray goes until it meets the box; 0 from inside.
    std::optional<float> DistanceAlong(Vec2 origin, Vec2 direction) const;

private:
    static inline const Vec2 kObjectsSize{-1, -1};

    /// Maps the square from -1 to 1 onto the box in the world.
    Affine WorldBox() const;

    Vec2 m_box = kObjectsSize;
    Vec2 m_offset{0};
    std::string m_layer;
};

/// The colliders of that layer which the ray meets within `length`, nearest first.
std::vector<BoxCollider*> RaycastAll(Vec2 origin, Vec2 direction, float length, std::string_view layer);

}  // namespace engine
