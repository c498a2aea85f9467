/*
 * Tests boxes that may be turned, scaled or skewed, by way of `WorldBox`, which gives a box as its
 * centre and two half axes. `Touches` looks for a line that parts two such boxes, while `Contains`
 * and `RaycastAll` both rest on `DistanceAlong`. Everything is computed afresh from the object's
 * transform on each call.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>
#include <limits>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"

namespace engine {
namespace {

/// An overlap thinner than this, in pixels, is a shared edge and some rounding.
constexpr float kEdgeTolerance = 0.01f;
constexpr float kSmallestArea = 1e-6f;

// Its absolute value is how far `b` extends across `a`, times the length of `a`.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool HasArea(const Affine& box) {
    return std::abs(box.Determinant()) > kSmallestArea;
}

/// Half the size of the upright box around it.
Vec2 Reach(const Affine& box) {
    // A square with half axes of length 1, turned by 45 degrees, reaches about 1.41 each way.
    return glm::abs(box.xAxis) + glm::abs(box.yAxis);
}

/// Whether a line that runs along `edge` fits between the two.
bool PartedAlong(Vec2 edge, const Affine& a, const Affine& b) {
    const auto across = [edge](Vec2 v) { return std::abs(Cross(edge, v)); };
    const float reach = across(a.xAxis) + across(a.yAxis) + across(b.xAxis) + across(b.yAxis);
    // Both sides carry the length of `edge`, so the tolerance is scaled by it too. For upright
    // boxes of half size 5 with centres 10 apart in x and the edge (0, 5), the distance is 50 and
    // the reach 25 + 25, so they are parted.
    return across(b.origin - a.origin) >= reach - kEdgeTolerance * glm::length(edge);
}

bool Overlap(const Affine& a, const Affine& b) {
    // A cheap test of the upright boxes around both settles most distant pairs. After it, the edge
    // directions of the two boxes are the only ones that need trying, as both are convex.
    const Vec2 gap = glm::abs(b.origin - a.origin) - Reach(a) - Reach(b);
    if (gap.x >= 0 || gap.y >= 0 || !HasArea(a) || !HasArea(b)) return false;
    return !PartedAlong(a.xAxis, a, b) && !PartedAlong(a.yAxis, a, b) && !PartedAlong(b.xAxis, a, b) &&
           !PartedAlong(b.yAxis, a, b);
}

}  // namespace

ENGINE_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("box", &BoxCollider::m_box).Add("offset", &BoxCollider::m_offset).Add("layer", &BoxCollider::m_layer);
}

Affine BoxCollider::WorldBox() const {
    const Rect rect = m_box == kObjectsSize ? GetObject().LocalRect() : Rect{-m_box / 2.0f, m_box / 2.0f};
    const Vec2 half = rect.Size() / 2.0f;
    const Affine& toWorld = GetObject().LocalToWorld();
    // The offset is added before the transform, so it turns and scales with the object.
    return {toWorld.xAxis * half.x, toWorld.yAxis * half.y, toWorld * (rect.Center() + m_offset)};
}

bool BoxCollider::Touches(const BoxCollider& other) const {
    return IsRunning() && other.IsRunning() && Overlap(WorldBox(), other.WorldBox());
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    // Without a direction nothing moves, and only the start is tested against the box.
    return DistanceAlong(worldPoint, Vec2(0)).has_value();
}

std::optional<float> BoxCollider::DistanceAlong(Vec2 origin, Vec2 direction) const {
    if (!IsRunning()) return std::nullopt;
    const Affine box = WorldBox();
    if (!HasArea(box)) return std::nullopt;

    // In the box's own space the ray is cut down to what lies between -1 and 1, on one axis and then the other.
    const Affine toSquare = box.Inverse();
    const Vec2 start = toSquare.Direction(origin - box.origin);
    // Normalizing makes the distances below world units. A zero direction has no length to divide
    // by and is passed through.
    const Vec2 pace = direction == Vec2(0) ? direction : toSquare.Direction(glm::normalize(direction));
    // Starting at 0 gives 0 from inside, and rules out a box behind the origin, whose `leave` is
    // negative.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 1}) {
        // A ray parallel to this pair of sides is between them all along or never.
        if (pace[axis] == 0) {
            if (std::abs(start[axis]) > 1) return std::nullopt;
            continue;
        }
        // With a start of -3 and a pace of 0.5, the middle is reached at 6 and half the way takes
        // 2, so the ray is inside from 4 to 8.
        const float middle = -start[axis] / pace[axis];
        const float halfWay = 1 / std::abs(pace[axis]);
        enter = std::max(enter, middle - halfWay);
        leave = std::min(leave, middle + halfWay);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::vector<BoxCollider*> RaycastAll(Vec2 origin, Vec2 direction, float length, std::string_view layer) {
    using Hit = std::pair<float, BoxCollider*>;
    std::vector<Hit> hits;
    for (BoxCollider* collider : Scene().FindAll<BoxCollider>(Among::Active)) {
        if (collider->Layer() != layer) continue;
        const std::optional<float> distance = collider->DistanceAlong(origin, direction);
        if (distance && *distance <= length) hits.emplace_back(*distance, collider);
    }
    // Colliders at equal distance keep the order in which the scene gave them.
    std::ranges::stable_sort(hits, {}, &Hit::first);

    std::vector<BoxCollider*> colliders;
    for (const Hit& hit : hits) colliders.push_back(hit.second);
    return colliders;
}

}  // namespace engine
