// Where an object stands and how large it is, in its parent's terms and in the world's.

#include "engine/Engine.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// Below this a scale cannot be divided out again.
constexpr float kSmallestScale = 1e-6f;

/// Under a mirrored parent, angles count the other way round.
float TurningSense(const Object& parent) {
    // One negative axis mirrors, while two amount to a half turn and keep the sense: (-1, 1) gives
    // -1 and (-1, -1) gives 1.
    const Vec2 scale = parent.WorldScale();
    return (scale.x < 0) != (scale.y < 0) ? -1.0f : 1.0f;
}

}  // namespace

// An object without a parent is laid out against the screen.
Vec2 Object::ParentSize() const {
    return m_parent ? m_parent->Size() : ScreenSize();
}

// Zero on an axis whose two anchors coincide. Anchors at 0.25 and 0.75 in a parent 200 wide span
// 100.
Vec2 Object::AnchorSpan() const {
    return ParentSize() * (m_placement.anchorMax - m_placement.anchorMin);
}

/// Where the anchored position counts from.
Vec2 Object::AnchorPoint() const {
    // The pivot picks the point between the two anchors, so anchors 0 and 1 with pivot 0.5 give
    // 0.5.
    const Vec2 anchor = m_placement.anchorMin + (m_placement.anchorMax - m_placement.anchorMin) * m_placement.pivot;
    // Local positions count from the parent's pivot, so its share is taken off. In a parent 200
    // wide with pivot 0.5, an anchor at 1 lies at 100.
    const Vec2 share = anchor - (m_parent ? m_parent->Pivot() : Vec2(0.5f));
    return share == Vec2(0) ? share : share * ParentSize();
}

void Object::InvalidateWorld() {
    // Stopping here relies on everything below a stale object being stale too. RefreshWorld keeps
    // to that by asking for the parent's matrix before it clears its own flag.
    if (std::exchange(m_worldIsStale, true)) return;
    for (Object* child : m_children) child->InvalidateWorld();
}

void Object::RefreshWorld() const {
    // Without a rotation the axes are exact and no sine or cosine is computed.
    const Vec2 across = m_placement.rotation == 0 ? Vec2(1, 0) : Rotate({1, 0}, m_placement.rotation);
    const Vec2 up(-across.y, across.x);
    const Affine local{across * m_placement.scale.x, up * m_placement.scale.y, LocalPosition()};
    // The parent's matrix stands on the left, so a point goes through this object's scale,
    // rotation and position first and through the parent's afterwards.
    m_world = m_parent ? m_parent->LocalToWorld() * local : local;
    m_worldIsStale = false;
}

// The field is written in any case, but the world matrices below are given up only when the value
// differs. Sizes and pivots go through here as well, because the children's anchor points depend
// on them.
template <class T>
void Object::Change(T& field, T value) {
    if (std::exchange(field, value) != value) InvalidateWorld();
}

Vec2 Object::LocalPosition() const {
    return AnchorPoint() + m_placement.position;
}

// Undoes LocalPosition: with the anchor point at 100, a local position of 130 is stored as 30.
void Object::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

void Object::SetLocalX(float x) {
    Change(m_placement.position.x, x - AnchorPoint().x);
}

void Object::SetLocalY(float y) {
    Change(m_placement.position.y, y - AnchorPoint().y);
}

void Object::SetAnchoredPosition(Vec2 position) {
    Change(m_placement.position, position);
}

void Object::SetLocalScale(Vec2 scale) {
    Change(m_placement.scale, scale);
}

void Object::SetLocalScale(float scale) {
    SetLocalScale(Vec2(scale));
}

void Object::SetLocalRotation(float degrees) {
    Change(m_placement.rotation, degrees);
}

void Object::SetWorldPosition(Vec2 position) {
    if (!m_parent) return SetLocalPosition(position);
    // A parent that is scaled down to nothing has no point that lies there.
    const Affine toParent = m_parent->LocalToWorld().Inverse();
    // When the determinant is zero the object keeps the position it had.
    if (toParent.Determinant() != 0) SetLocalPosition(toParent * position);
}

void Object::SetWorldX(float x) {
    SetWorldPosition({x, WorldPosition().y});
}

void Object::SetWorldY(float y) {
    SetWorldPosition({WorldPosition().x, y});
}

// Multiplies the scales axis by axis up the chain and leaves rotations out. Under a parent scaled
// (2, 1), a child turned by 90 degrees still reports 2 for x, though its x axis has length 1 in
// the world matrix.
Vec2 Object::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_placement.scale : m_placement.scale;
}

float Object::WorldRotation() const {
    return m_parent ? m_parent->WorldRotation() + TurningSense(*m_parent) * LocalRotation() : LocalRotation();
}

// The inverse of WorldRotation. The sense is 1 or -1, so multiplying by it also divides by it:
// under a mirrored parent at 30 degrees, 50 becomes -20, and 30 + (-1)(-20) is 50 again.
void Object::SetWorldRotation(float degrees) {
    SetLocalRotation(m_parent ? (degrees - m_parent->WorldRotation()) * TurningSense(*m_parent) : degrees);
}

Vec2 Object::ToLocal(Vec2 worldPoint) const {
    return LocalToWorld().Inverse() * worldPoint;
}

Object::WorldPose Object::GetWorldPose() const {
    return {WorldPosition(), WorldScale(), WorldRotation(), Size()};
}

void Object::SetWorldPose(const WorldPose& pose) {
    const Vec2 inherited = m_parent ? m_parent->WorldScale() : Vec2(1);
    Vec2 scale = LocalScale();
    for (int axis : {0, 1}) {
        // A world scale of 3 under an inherited 2 needs a local 1.5. An axis with hardly any
        // inherited scale keeps its local value.
        if (std::abs(inherited[axis]) > kSmallestScale) scale[axis] = pose.scale[axis] / inherited[axis];
    }
    // A stretched object stores its size relative to the parent's, so the same stored value would
    // mean another size under another parent.
    if (IsStretched()) SetSize(pose.size);
    SetLocalScale(scale);
    SetWorldRotation(pose.rotation);
    SetWorldPosition(pose.position);
}

// A stretched object stores only the difference to its anchor span: 180 in a span of 200 becomes
// -20.
void Object::SetSize(Vec2 size) {
    SetSizeDelta(IsStretched() ? size - AnchorSpan() : size);
}

void Object::SetSizeDelta(Vec2 delta) {
    m_placement.hasSize = true;
    // Kept apart from the size in use, so that SuggestSize can tell which axes were given
    // explicitly.
    m_placement.givenSize = delta;
    Change(m_placement.size, delta);
}

void Object::SuggestSize(Vec2 size) {
    for (int axis : {0, 1}) {
        // An axis is open while its given size is zero and its anchors coincide. The suggestion
        // does not touch givenSize, so a later one can replace it.
        const bool isOpen = m_placement.givenSize[axis] == 0 && AnchorMin()[axis] == AnchorMax()[axis];
        if (isOpen) Change(m_placement.size[axis], size[axis]);
    }
}

void Object::SetPivot(Vec2 pivot) {
    Change(m_placement.pivot, pivot);
}

// The anchored position and the size delta stay as they are, so the object may move and change its
// size with its anchors.
void Object::SetAnchors(Vec2 min, Vec2 max) {
    Change(m_placement.anchorMin, min);
    Change(m_placement.anchorMax, max);
}

// With anchors 0 and 1 the pivot lands on the same share of the parent, so the result is the same
// for every pivot. Scale and rotation are left alone.
void Object::FillParent() {
    SetAnchors(Vec2(0), Vec2(1));
    SetAnchoredPosition(Vec2(0));
    SetSizeDelta(Vec2(0));
}

Rect Object::WorldRect() const {
    const Rect local = LocalRect();
    const Affine& world = LocalToWorld();
    const Vec2 half = local.Size() * 0.5f;
    // Half the extent of the upright box around the turned rectangle. A square of 100 turned by 45
    // degrees reaches about 35.4 + 35.4 = 70.7 to each side.
    const Vec2 reach = glm::abs(world.xAxis * half.x) + glm::abs(world.yAxis * half.y);
    const Vec2 center = world * local.Center();
    return {center - reach, center + reach};
}

bool Object::ContainsWorldPoint(Vec2 point) const {
    return ContainsWorldPoint(point, Vec2(0));
}

// The test is made in local space, so a turned object is hit by its true shape, and the padding
// grows and shrinks with the object's scale. An object scaled to nothing contains no point.
bool Object::ContainsWorldPoint(Vec2 point, Vec2 padding) const {
    const Affine toLocal = LocalToWorld().Inverse();
    const Rect rect = LocalRect();
    return toLocal.Determinant() != 0 && Rect{rect.min - padding, rect.max + padding}.Contains(toLocal * point);
}

}  // namespace engine
