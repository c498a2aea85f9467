/*
 * Sends a clone of a star along a curve and hands back only the flight time, while tweens on the
 * clone move, turn, shrink and at last destroy it.
 */
#include "story/map/StarFlight.h"

#include "core/util/Motion.h"
#include "core/util/Particles.h"
#include "engine/scene/Object.h"

namespace {

constexpr float kStarSpeed = 1000;
constexpr float kLongestStarFlight = 0.8f;
constexpr float kStarCurveAngle = 90;
constexpr float kStarCurveShare = 0.25f;
constexpr float kStarVanishTime = 0.4f;
constexpr float kStarLife = 2.5f;

}  // namespace

float CommonFunctions::FlyStarCopyToPoint(const engine::Object& original, engine::Object* layer, engine::Vec2 flyPos) {
    using engine::Tween;
    const engine::Vec2 start = original.WorldPosition();
    engine::Object& star = original.Clone(layer);
    star.SetWorldPosition(start);

    // A target straight above or below counts as lying to the left.
    const float angle = start.x < flyPos.x ? kStarCurveAngle : -kStarCurveAngle;
    // 500 units take 0.5 s; from 800 units on the time stays at 0.8 s, so farther stars fly
    // faster.
    const float time = std::min(glm::distance(start, flyPos) / kStarSpeed, kLongestStarFlight);
    Tween(star)
        .MoveAlong(BuildFlyCurve(start, flyPos, angle, kStarCurveShare, 2), time)
        .Ease(engine::Ease::InOutSine)
        .OnComplete([&star] {
            StopAllParticleSystems(&star, 1, false);
            Tween(star).ScaleTo(0, kStarVanishTime);
        });
    Tween(star).RotateTo(360, time + kStarVanishTime).Ease(engine::Ease::InOutSine);
    // Has to outlast the flight and the shrinking, at most 0.8 + 0.4 = 1.2 s, because the
    // callbacks hold the star by reference.
    Tween(star).Call(kStarLife, [&star] { star.Destroy(); });
    return time;
}
