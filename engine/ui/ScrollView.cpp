/*
 * Scrolls by moving the content's anchored position. Nothing stores the scroll offset: Measure
 * derives it afresh from where the content stands, and ScrollTo turns a wanted offset back into a
 * move. While a drag lasts, OnDrag sets the offset and Update tracks its speed; afterwards Coast
 * spends that speed and springs back from beyond an end. The scrollbar is brought up to date at
 * the end of each Update.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/templates/Fields.h"

namespace engine {

ENGINE_COMPONENT(ScrollView);

namespace {

constexpr float kWheelStep = 90;
/// Rates are per second, of exponential decay.
constexpr float kFrictionRate = 2;
constexpr float kBrakeRate = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocityTrackingRate = 25;
constexpr float kRestSpeed = 2;
constexpr float kRestDistance = 0.1f;
/// How much of the first pull past an end the content follows.
constexpr float kRubberGive = 0.55f;

// What is left of 1 after that time. Taking the exponential of the time makes the result
// independent of how it is split into frames.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// Gives less and less, and never as much as `limit`.
float Rubber(float pull, float limit) {
    // With a limit of 400, a pull of 100 gives 55 * 400 / 455, about 48.
    return limit > 0 ? pull * kRubberGive * limit / (std::abs(pull) * kRubberGive + limit) : 0;
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::m_content)
        .Add("horizontal", &ScrollView::m_horizontal)
        .Add("vertical", &ScrollView::m_vertical)
        .Add("inertia", &ScrollView::m_inertia)
        .Add("elastic", &ScrollView::m_elastic)
        .Add("scrollbar", &ScrollView::m_scrollbar);
}

Object* ScrollView::Content() const {
    return m_content;
}

void ScrollView::SetContent(Object* content) {
    m_content = content;
    m_isDragging = false;
    StopMovement();
}

bool ScrollView::Scrolls(int axis) const {
    // Equal flags mean both axes, whether both are set or neither is.
    return m_horizontal == m_vertical || (axis == 0 ? m_horizontal : m_vertical);
}

/// Works from local values, since a dialog sets its views up while it is still scaled down to nothing.
ScrollView::Travel ScrollView::Measure() const {
    Travel travel;
    if (!m_content) return travel;

    Vec2 pivot = m_content->LocalPosition();
    for (const Object* above = m_content->Parent(); above && above != &GetObject(); above = above->Parent()) {
        // Carries the pivot one parent further up, until it is in the view's own space.
        // `travel.scale` gathers the parents' scales without the content's own, as ScrollTo moves
        // the content within its parent.
        pivot = pivot * above->LocalScale() + above->LocalPosition();
        travel.scale *= above->LocalScale();
    }
    const Rect view = GetObject().LocalRect();
    // Content smaller than the view counts as being as large as the view. The range is then 0, and
    // the content's pivot decides where it rests.
    const Vec2 size = glm::max(m_content->Size() * glm::abs(m_content->LocalScale() * travel.scale), view.Size());
    travel.offset = view.min - (pivot - size * m_content->Pivot());
    travel.range = size - view.Size();
    return travel;
}

void ScrollView::ScrollTo(Vec2 offset) {
    if (!m_content) return;
    const Travel travel = Measure();
    Vec2 position = m_content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis) || travel.scale[axis] == 0) continue;
        // The content moves against the offset: 30 more under a parent scale of 0.5 moves it by
        // -60. An axis scaled to 0 is skipped above, as it can't be divided by.
        position[axis] -= (offset[axis] - travel.offset[axis]) / travel.scale[axis];
    }
    m_content->SetAnchoredPosition(position);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Travel travel = Measure();
    const auto share = [&](int axis) { return travel.range[axis] > 0 ? travel.offset[axis] / travel.range[axis] : 0; };
    return {share(0), share(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopMovement();
    ScrollTo(position * Measure().range);
}

bool ScrollView::OnDragBegin(Vec2 start) {
    if (!m_content) return false;
    m_isDragging = true;
    m_lastOffset = Measure().offset;
    // Offset plus pointer position names a point of the content. Grabbed at 40 with an offset of
    // 100 the grip is 140; with the pointer at 10, OnDrag wants 140 - 10 = 130.
    m_grip = m_lastOffset + GetObject().ToLocal(start);
    StopMovement();
    return true;
}

void ScrollView::OnDrag(Vec2 point) {
    if (!m_isDragging) return;
    const Vec2 wanted = m_grip - GetObject().ToLocal(point);
    Vec2 offset = Measure().Clamp(wanted);
    if (m_elastic) {
        // Inside the range the pull is 0 and nothing is added. Past an end the content trails the
        // pointer more and more.
        for (int axis : {0, 1}) offset[axis] += Rubber(wanted[axis] - offset[axis], GetObject().Size()[axis]);
    }
    ScrollTo(offset);
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (!m_content || m_isDragging) return false;
    // In a view that scrolls sideways alone, a y of -1 becomes an x of 1, which is 90 units
    // towards the right end.
    if (!Scrolls(1)) notches.x -= notches.y;  // Most wheels turn only one way.
    const Travel travel = Measure();
    StopMovement();
    ScrollTo(travel.Clamp(travel.offset + notches * kWheelStep));
    return true;
}

void ScrollView::OnDisable() {
    m_isDragging = false;
    StopMovement();
}

void ScrollView::Update() {
    // Capped, so that a long frame doesn't throw the content far in one step.
    const float seconds = std::min(Time().UnscaledDelta(), FrameClock::kMaxDelta);
    if (m_isDragging) {
        TrackVelocity(seconds);
    } else {
        // A press on the view stops content that is still coasting, before any drag has begun.
        const bool isCaught = Input().WasPressed() && Covers(Input().PointerPosition());
        if (isCaught || !m_inertia) StopMovement();
        Coast(seconds);
    }
    UpdateScrollbar();
}

void ScrollView::TrackVelocity(float seconds) {
    if (seconds <= 0) return;
    const Vec2 offset = Measure().offset;
    const Vec2 measured = (offset - std::exchange(m_lastOffset, offset)) / seconds;
    // Blends the new speed into the old one. At 0.02 seconds the old one keeps exp(-0.5), about
    // 0.61, so holding still before letting go lets the speed die away and there is no fling.
    m_velocity = Lerp(measured, m_velocity, Decay(kVelocityTrackingRate, seconds));
}

void ScrollView::Coast(float seconds) {
    const Travel travel = Measure();
    const Vec2 wanted = travel.offset + m_velocity * seconds;
    Vec2 offset = travel.Clamp(wanted);
    for (int axis : {0, 1}) {
        const float overshoot = wanted[axis] - offset[axis];
        float& speed = m_velocity[axis];
        // Beyond an end the speed is braked much harder than by friction inside the range.
        speed *= Decay(overshoot == 0 ? kFrictionRate : kBrakeRate, seconds);
        if (std::abs(speed) < kRestSpeed) speed = 0;
        // The clamped offset gets back a shrinking part of the overshoot, which makes the spring.
        // An overshoot of 0.1 or less is dropped, so the content comes to rest exactly at the end.
        if (m_elastic && std::abs(overshoot) > kRestDistance) offset[axis] += overshoot * Decay(kSpringRate, seconds);
    }
    if (offset != travel.offset) ScrollTo(offset);
}

void ScrollView::UpdateScrollbar() {
    if (!m_scrollbar) return;
    const Vec2 view = GetObject().Size();
    // A view of 300 with a range of 600 shows 300 / 900, a third. The lower bound of 1 prevents a
    // division by zero while the view has no size.
    m_scrollbar->Follow(*this, view / glm::max(view + Measure().range, Vec2(1)));
}

}  // namespace engine
