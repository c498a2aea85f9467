#pragma once

#include <array>
#include <functional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
struct TweenState;

/// Four points of a cubic curve: the start, two controls and the end.
using BezierPath = std::array<Vec2, 4>;

/// Starts one change over scaled time, and is the handle to it afterwards:
///
///     Tween(card).ScaleTo(1, 0.3f).Ease(Ease::OutBack).Delay(0.1f).OnComplete([this] { Land(); });
///
/// It is linear unless eased, and takes its start value when its delay is over. It runs on hidden objects too. It dies
/// without completing when its target or its owner does, so a callback that uses more than the target names an owner.
/// One that is started by another's callback begins in the next frame. A handle to one that is over does nothing.
class Tween {
public:
    /// A handle to nothing.
    Tween() = default;
    explicit Tween(Object& target);
    /// For a value or a call that has no target.
    static Tween For(const Tracked& owner);

    // What changes: one of these for each tween.

    Tween& MoveTo(Vec2 worldPosition, float seconds);
    Tween& MoveXTo(float worldX, float seconds);
    Tween& MoveYTo(float worldY, float seconds);
    Tween& MoveLocalTo(Vec2 position, float seconds);
    Tween& MoveLocalXTo(float x, float seconds);
    Tween& MoveLocalYTo(float y, float seconds);
    Tween& MoveAlong(const BezierPath& worldPath, float seconds);
    Tween& MoveLocalAlong(const BezierPath& path, float seconds);
    Tween& ScaleTo(Vec2 scale, float seconds);
    Tween& ScaleTo(float scale, float seconds);
    Tween& ScaleXTo(float scale, float seconds);
    Tween& ScaleYTo(float scale, float seconds);
    /// The local angle, by plain numbers: from 0 to 720 is two turns.
    Tween& RotateTo(float degrees, float seconds);
    /// The alpha of the target's canvas group, or else of its graphic; an object with neither gets a group.
    Tween& FadeTo(float alpha, float seconds);
    Tween& Value(float from, float to, float seconds, std::function<void(float)> apply);
    /// Only waits, and then calls. `CancelTweens` on the target cancels it.
    Tween& Call(float delay, std::function<void()> call);

    Tween& Ease(engine::Ease ease);
    Tween& Delay(float seconds);
    /// Runs there and back that many times, or for ever.
    Tween& PingPong(int times = -1);
    Tween& OwnedBy(const Tracked& owner);
    Tween& OnStart(std::function<void()> call);
    /// After every step.
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);

    bool IsRunning() const;
    /// Stops it where it is, without completing.
    void Cancel();

private:
    /// Does nothing on a stale handle.
    template <class V>
    Tween& Set(V TweenState::*setting, V value);
    template <class Begin>
    Tween& Change(float seconds, Begin begin);
    template <class V, class Get, class Put>
    Tween& Glide(Get get, Put put, V to, float seconds);
    Tween& Follow(const BezierPath& path, void (Object::*put)(Vec2), float seconds);

    Ref<TweenState> m_state;
};

/// Cancels every tween and call whose target is this very object.
void CancelTweens(const Object& target);
bool IsTweening(const Object& target);

/// Calls back after `delay` seconds of scaled time, if `owner` still lives.
Tween After(const Tracked& owner, float delay, std::function<void()> call);

}  // namespace engine
