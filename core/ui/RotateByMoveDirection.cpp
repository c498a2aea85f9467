/*
 * Measures how far the object has moved since the last noted position and turns it part of the way
 * towards that direction.
 */
#include "core/ui/RotateByMoveDirection.h"

#include "core/util/Motion.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(RotateByMoveDirection);

namespace {

/// A shorter move says too little about the direction.
constexpr float kMinMove = 0.1f;
/// The share of the remaining turn that a second would make.
constexpr float kTurnRate = 7.5f;

}  // namespace

void RotateByMoveDirection::Describe(engine::Fields<RotateByMoveDirection>& fields) {
    fields.Add("baseDir", &RotateByMoveDirection::baseDir);
}

void RotateByMoveDirection::OnCreate() {
    m_prevFramePos = GetObject().LocalPosition();
}

void RotateByMoveDirection::Update() {
    engine::Object& object = GetObject();
    const engine::Vec2 move = object.LocalPosition() - m_prevFramePos;
    // The noted position stays as it is after a short move, so slow steps add up: with steps of
    // 0.04 in a line, the third one makes 0.12 and counts.
    if (glm::length(move) < kMinMove) return;
    m_prevFramePos = object.LocalPosition();

    const float turn = engine::WrapAngle(CommonFunctions::AngleBetween(baseDir, move) - object.LocalRotation());
    // Capped at 1 so that a long frame cannot turn past the goal: 0.2 seconds would give 1.5.
    const float share = std::min(1.0f, engine::Time().Delta() * kTurnRate);
    object.SetLocalRotation(engine::WrapAngle(object.LocalRotation() + turn * share));
}
