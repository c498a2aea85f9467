/*
 * Keeps a pointing hand on a target and makes that target pulse at intervals. SetTarget stores the
 * target, the offset and the target's resting scale, and LateUpdate works from them each frame
 * until the target is cleared. The hand's turn is tweened on its own object and its fade on
 * m_rootObj, so either can be cancelled without the other.
 */
#include "dialogs/tutorial/TutorialHand.h"

#include "core/util/Motion.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(TutorialHand);

namespace {

constexpr float kFadeTime = 0.4f;
constexpr float kTurnTime = 0.2f;
constexpr float kBlinkInterval = 1.5f;
constexpr float kDestroyDelay = 1;

constexpr float kBlinkGrow = 1.1f;
constexpr float kBlinkShrink = 0.9f;
constexpr float kBlinkGrowTime = 0.1f;
constexpr float kBlinkShrinkTime = 0.2f;
constexpr float kBlinkSettleTime = 0.1f;

}  // namespace

void TutorialHand::Describe(engine::Fields<TutorialHand>& fields) {
    fields.Add("rootObj", &TutorialHand::m_rootObj);
}

void TutorialHand::SetTarget(engine::Object* target, float angle, engine::Vec2 shift) {
    if (!target) {
        m_targetObj = nullptr;
        return;
    }
    m_timeFromTargetBlink = 0;
    m_shiftFromtarget = shift;
    m_targetObj = target;
    m_targetInitialScale = target->LocalScale();
    engine::CancelTweens(GetObject());
    if (!std::exchange(m_hadTarget, true)) {
        auto& group = m_rootObj->GetOrAdd<engine::CanvasGroup>();
        group.SetAlpha(0);
        engine::Tween(*m_rootObj).FadeTo(1, kFadeTime);
        GetObject().SetLocalRotation(angle);
        // Makes the next LateUpdate jump to the target instead of gliding there from wherever the
        // hand was created.
        m_needNotSmoothUpdatePosition = true;
    } else {
        engine::Tween(GetObject()).RotateTo(angle, kTurnTime);
    }
}

void TutorialHand::HideAndDestroy() {
    // With no target LateUpdate returns early, so the hand stays put and stops the pulses while it
    // fades. The fade takes 0.4 s and is over before the destruction at 1 s.
    m_targetObj = nullptr;
    engine::CancelTweens(*m_rootObj);
    engine::Tween(*m_rootObj).FadeTo(0, kFadeTime);
    After(kDestroyDelay, [this] { GetObject().Destroy(); });
}

void TutorialHand::SetAnimationSpeed(float speed) {
    if (auto* animator = GetObject().Get<engine::Animator>()) animator->SetSpeed(speed);
}

void TutorialHand::LateUpdate() {
    if (!m_targetObj) return;
    const engine::Vec2 place = m_targetObj->WorldPosition() + m_shiftFromtarget;
    if (std::exchange(m_needNotSmoothUpdatePosition, false)) {
        GetObject().SetWorldPosition(place);
    } else {
        // At 3000 units a second, a frame of 0.02 s moves the hand by at most 60 units.
        const float step = m_moveSpeed * engine::Time().Delta();
        GetObject().SetWorldPosition(CommonFunctions::MoveVector(GetObject().WorldPosition(), place, step));
    }
    m_timeFromTargetBlink += engine::Time().Delta();
    if (m_timeFromTargetBlink > kBlinkInterval) {
        m_timeFromTargetBlink = 0;
        BlinkTarget(m_targetObj, m_targetInitialScale, 0);
    }
}

void TutorialHand::BlinkTarget(engine::Object* targetObj, engine::Vec2 initialScale, float addDelay) {
    if (!targetObj) return;
    engine::Tween(*targetObj).ScaleTo(kBlinkGrow * initialScale, kBlinkGrowTime).Delay(addDelay);
    engine::Tween(*targetObj).ScaleTo(kBlinkShrink * initialScale, kBlinkShrinkTime).Delay(addDelay + kBlinkGrowTime);
    engine::Tween(*targetObj)
        .ScaleTo(initialScale, kBlinkSettleTime)
        .Delay(addDelay + kBlinkGrowTime + kBlinkShrinkTime);
}
