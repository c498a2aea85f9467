#pragma once

#include <algorithm>

#include "engine/tween/Tween.h"

/// Limits, steps toward a goal, flight paths and slides.
namespace CommonFunctions {

constexpr float ClampUp(float value, float max) {
    return std::min(value, max);
}

constexpr float ClampDown(float value, float min) {
    return std::max(value, min);
}

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : ClampUp(value, max);
}

/// One step from `from` toward `to`, never past it.
float MoveFloat(float from, float to, float step);
engine::Vec2 MoveVector(engine::Vec2 from, engine::Vec2 to, float step);

/// The counter-clockwise turn from one direction to another, from -180 to 180 degrees; 0 when either has no length.
float AngleBetween(engine::Vec2 from, engine::Vec2 to);

/// A flight whose control point starts 1 / `centerPointDivider` of the way along and is pushed out by a share of the
/// distance, `curveAngle` degrees counter-clockwise from the flight's direction.
engine::BezierPath BuildFlyCurve(engine::Vec2 start, engine::Vec2 end, float curveAngle, float curveProcentsFromLength,
                                 float centerPointDivider);
engine::BezierPath BuildFlyCurveForFixedShift(engine::Vec2 start, engine::Vec2 end, engine::Vec2 fixedShift,
                                              float centerPointDivider);

/// Slides one anchored coordinate from where it is now, and holds the other where it is now.
engine::Tween MoveAnchoredPosXByTween(engine::Object* obj, float x, float time, float delay, engine::Ease easing);
engine::Tween MoveAnchoredPosYByTween(engine::Object* obj, float y, float time, float delay, engine::Ease easing);

}  // namespace CommonFunctions
