/*
 * Provides the arithmetic for limited steps, signed angles and flight curves, along with tweens
 * that slide an object along one axis.
 */
#include "core/util/Motion.h"

#include <cmath>

#include "core/util/Assert.h"
#include "engine/scene/Object.h"

using engine::Vec2;

namespace CommonFunctions {
namespace {

/// Points closer than this have no direction between them.
constexpr float kSamePlace = 1e-5f;

engine::Tween SlideAnchored(engine::Object* obj, int axis, float target, float time, float delay, engine::Ease easing) {
    if (!myassert(obj, "no object to slide")) return {};
    const Vec2 start = obj->AnchoredPosition();
    // Each step writes both coordinates, the other one as it was when the slide was requested,
    // before any delay. Slides along X and Y at the same time would therefore undo each other.
    const auto place = [obj, start, axis](float value) {
        Vec2 position = start;
        position[axis] = value;
        obj->SetAnchoredPosition(position);
    };
    return engine::Tween(*obj).Value(start[axis], target, time, place).Delay(delay).Ease(easing);
}

}  // namespace

float MoveFloat(float from, float to, float step) {
    // Lands on the target instead of passing it: from 9.5 to 10 with a step of 1 gives 10.
    if (std::abs(to - from) < step) return to;
    return to > from ? from + step : from - step;
}

Vec2 MoveVector(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    if (distance < step) return to;
    // From (0, 0) to (3, 4) a step of 1 gives (0.6, 0.8). The check prevents a division by zero
    // when the points coincide and the step is 0.
    return distance > kSamePlace ? from + (to - from) * (step / distance) : from;
}

float AngleBetween(Vec2 from, Vec2 to) {
    if (from == Vec2(0) || to == Vec2(0)) return 0;
    // The cross and dot products give a signed angle between -180 and 180: from (0, 1) to (1, 0)
    // it is -90.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

engine::BezierPath BuildFlyCurve(Vec2 start, Vec2 end, float curveAngle, float curveProcentsFromLength,
                                 float centerPointDivider) {
    // The shift scales with the distance: a flight of 10 with a share of 0.2 is shifted by 2.
    const Vec2 shift = engine::Rotate(end - start, curveAngle) * curveProcentsFromLength;
    return BuildFlyCurveForFixedShift(start, end, shift, centerPointDivider);
}

engine::BezierPath BuildFlyCurveForFixedShift(Vec2 start, Vec2 end, Vec2 fixedShift, float centerPointDivider) {
    // The divider must not be 0. From (0, 0) to (10, 0), a divider of 2 and a shift of (0, 3) put
    // the control point at (5, 3).
    const Vec2 control = start + (end - start) / centerPointDivider + fixedShift;
    return {start, control, control, end};
}

engine::Tween MoveAnchoredPosXByTween(engine::Object* obj, float x, float time, float delay, engine::Ease easing) {
    return SlideAnchored(obj, 0, x, time, delay, easing);
}

engine::Tween MoveAnchoredPosYByTween(engine::Object* obj, float y, float time, float delay, engine::Ease easing) {
    return SlideAnchored(obj, 1, y, time, delay, easing);
}

}  // namespace CommonFunctions
