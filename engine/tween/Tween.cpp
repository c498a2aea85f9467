/*
 * Sets up changes over time and hands out handles to them. For adds a state to the current runner,
 * and the chained methods write into that state: those that name a change store a `makeStep` and a
 * duration, the others fill in further fields. The target's start value is not read while chaining
 * but when `makeStep` is invoked. One tween has one such slot, so a second change replaces the
 * first.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

using Step = TweenState::Step;

/// Leads one value of `subject` from what it is now to exactly `to`.
template <class Subject, class V, class Get, class Put>
Step StepToward(Subject& subject, Get get, Put put, V to) {
    // Reads the start value as the step is made, and does nothing once the subject is gone. A
    // share of exactly 1 puts `to` itself, so rounding in Lerp cannot leave the value slightly
    // off.
    return [subject = Ref<Subject>(subject), from = V(std::invoke(get, subject)), put, to](float share) {
        if (subject) std::invoke(put, *subject, share == 1 ? to : Lerp(from, to, share));
    };
}

Vec2 PointOn(const BezierPath& path, float t) {
    // The weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At 0 and 1 the result is
    // the first and the last point.
    const float u = 1 - t;
    return u * u * u * path[0] + 3 * u * u * t * path[1] + 3 * u * t * t * path[2] + t * t * t * path[3];
}

}  // namespace

// V is deduced from both arguments, so the value must have the field's exact type; that is why
// callers wrap targets and owners in a Ref first. On a stale handle the chain still goes on,
// without effect.
template <class V>
Tween& Tween::Set(V TweenState::*setting, V value) {
    if (TweenState* state = m_state) state->*setting = std::move(value);
    return *this;
}

template <class Begin>
Tween& Tween::Change(float seconds, Begin begin) {
    if (!IsRunning()) return *this;
    if (!m_state->target) LogError("a tween that changes an object has no target");
    // Holds a Ref rather than the object, as the target may be gone by the time this runs; the
    // step is then empty.
    m_state->makeStep = [target = m_state->target, begin] { return target ? begin(*target) : Step(); };
    return Set(&TweenState::duration, std::max(seconds, 0.0f));
}

template <class V, class Get, class Put>
Tween& Tween::Glide(Get get, Put put, V to, float seconds) {
    // Captures by copy, because the lambda runs after this call has returned.
    return Change(seconds, [=](Object& target) { return StepToward(target, get, put, to); });
}

// Unlike Glide, this ignores where the target is: the path's first point is the start, so an
// object elsewhere jumps there.
Tween& Tween::Follow(const BezierPath& path, void (Object::*put)(Vec2), float seconds) {
    return Change(seconds, [=](Object& target) -> Step {
        return [target = Ref<Object>(target), path, put](float share) { (*target.*put)(PointOn(path, share)); };
    });
}

// The target serves as owner too, until OwnedBy names another.
Tween::Tween(Object& target) : Tween(For(target)) {
    Set(&TweenState::target, Ref<Object>(target));
}

Tween Tween::For(const Tracked& owner) {
    // The runner holds each state through its own pointer, so this reference stays good when its
    // list grows.
    TweenState& state = TweenRunner::Current().Add();
    state.creator = state.owner = &owner;
    Tween tween;
    tween.m_state = &state;
    return tween;
}

Tween& Tween::MoveTo(Vec2 worldPosition, float seconds) {
    return Glide(&Object::WorldPosition, &Object::SetWorldPosition, worldPosition, seconds);
}

Tween& Tween::MoveXTo(float worldX, float seconds) {
    return Glide([](Object& target) { return target.WorldPosition().x; }, &Object::SetWorldX, worldX, seconds);
}

Tween& Tween::MoveYTo(float worldY, float seconds) {
    return Glide([](Object& target) { return target.WorldPosition().y; }, &Object::SetWorldY, worldY, seconds);
}

Tween& Tween::MoveLocalTo(Vec2 position, float seconds) {
    return Glide(&Object::LocalPosition, &Object::SetLocalPosition, position, seconds);
}

Tween& Tween::MoveLocalXTo(float x, float seconds) {
    return Glide([](Object& target) { return target.LocalPosition().x; }, &Object::SetLocalX, x, seconds);
}

Tween& Tween::MoveLocalYTo(float y, float seconds) {
    return Glide([](Object& target) { return target.LocalPosition().y; }, &Object::SetLocalY, y, seconds);
}

Tween& Tween::MoveAlong(const BezierPath& worldPath, float seconds) {
    return Follow(worldPath, &Object::SetWorldPosition, seconds);
}

Tween& Tween::MoveLocalAlong(const BezierPath& path, float seconds) {
    return Follow(path, &Object::SetLocalPosition, seconds);
}

Tween& Tween::ScaleTo(Vec2 scale, float seconds) {
    return Glide(
        &Object::LocalScale, [](Object& target, Vec2 value) { target.SetLocalScale(value); }, scale, seconds);
}

Tween& Tween::ScaleTo(float scale, float seconds) {
    return ScaleTo(Vec2(scale), seconds);
}

Tween& Tween::ScaleXTo(float scale, float seconds) {
    const auto get = [](Object& target) { return target.LocalScale().x; };
    // Reads y afresh at each step, so that a ScaleYTo running at the same time is not undone.
    const auto put = [](Object& target, float x) { target.SetLocalScale(Vec2(x, target.LocalScale().y)); };
    return Glide(get, put, scale, seconds);
}

Tween& Tween::ScaleYTo(float scale, float seconds) {
    const auto get = [](Object& target) { return target.LocalScale().y; };
    const auto put = [](Object& target, float y) { target.SetLocalScale(Vec2(target.LocalScale().x, y)); };
    return Glide(get, put, scale, seconds);
}

// Takes no shortest way round: from 350 to 10 it turns back through 340 degrees.
Tween& Tween::RotateTo(float degrees, float seconds) {
    return Glide(&Object::LocalRotation, &Object::SetLocalRotation, degrees, seconds);
}

Tween& Tween::FadeTo(float alpha, float seconds) {
    return Change(seconds, [alpha](Object& target) {
        // Chosen when the step is made, so a group added during the delay counts. A group goes
        // before a graphic, and one is added only if the target has neither.
        Graphic* graphic = target.Get<CanvasGroup>() ? nullptr : target.Get<Graphic>();
        if (graphic) return StepToward(*graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha);
        return StepToward(target.GetOrAdd<CanvasGroup>(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha);
    });
}

Tween& Tween::Value(float from, float to, float seconds, std::function<void(float)> apply) {
    if (!IsRunning()) return *this;
    Step step = [from, to, apply = std::move(apply)](float share) { apply(share == 1 ? to : Lerp(from, to, share)); };
    // Needs no target, since both ends are given. Each call hands out a copy of the same step.
    m_state->makeStep = [step = std::move(step)] { return step; };
    return Set(&TweenState::duration, std::max(seconds, 0.0f));
}

Tween& Tween::Call(float delay, std::function<void()> call) {
    // The wait is stored as the duration, which leaves the delay free to be set as well.
    return Set(&TweenState::duration, std::max(delay, 0.0f)).Set(&TweenState::call, std::move(call));
}

Tween& Tween::Ease(engine::Ease ease) {
    return Set(&TweenState::ease, ease);
}

Tween& Tween::Delay(float seconds) {
    return Set(&TweenState::delay, std::max(seconds, 0.0f));
}

Tween& Tween::PingPong(int times) {
    return Set(&TweenState::roundTrips, times);
}

Tween& Tween::OwnedBy(const Tracked& owner) {
    // Replaces the owner only; the creator that For recorded stays.
    return IsRunning() ? Set(&TweenState::owner, Ref<const Tracked>(&owner)) : *this;
}

Tween& Tween::OnStart(std::function<void()> call) {
    return Set(&TweenState::onStart, std::move(call));
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    return Set(&TweenState::onUpdate, std::move(call));
}

Tween& Tween::OnComplete(std::function<void()> call) {
    return Set(&TweenState::onComplete, std::move(call));
}

bool Tween::IsRunning() const {
    return m_state && m_state->IsAlive();
}

void Tween::Cancel() {
    // The state stays in the runner's list until Advance drops the dead ones, so a callback can
    // cancel while that list is being walked.
    if (m_state) m_state->End();
}

void CancelTweens(const Object& target) {
    TweenRunner::Current().CancelAll(target);
}

bool IsTweening(const Object& target) {
    return TweenRunner::Current().HasAny(target);
}

// The tween has an owner but no target, so CancelTweens does not reach it; to cancel the call
// early, keep the handle.
Tween After(const Tracked& owner, float delay, std::function<void()> call) {
    return Tween::For(owner).Call(delay, std::move(call));
}

}  // namespace engine
