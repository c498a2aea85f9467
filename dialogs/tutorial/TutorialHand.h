#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// The pointing hand of a tutorial. It follows its target, blinks it now and then, and never takes a tap itself.
///
/// Fields: rootObj (the picture, whose canvas group carries the alpha).
class TutorialHand : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialHand>& fields);

    /// A missing target leaves the hand where it is. The first target fades the hand in and puts it there at once;
    /// a later one turns it and lets it glide.
    void SetTarget(engine::Object* target, float angle, engine::Vec2 shift);
    void HideAndDestroy();
    void SetAnimationSpeed(float speed);
    void LateUpdate() override;

    /// Swells the object a little and lets it settle: the shared nudge of tutorials and hints. Nothing for none.
    static void BlinkTarget(engine::Object* targetObj, engine::Vec2 initialScale, float addDelay);

    engine::Ref<engine::Object> m_rootObj;
    engine::Ref<engine::Object> m_targetObj;
    engine::Vec2 m_shiftFromtarget{0};
    float m_timeFromTargetBlink = 0;
    bool m_needNotSmoothUpdatePosition = false;
    float m_moveSpeed = 3000;
    engine::Vec2 m_targetInitialScale{1};

private:
    bool m_hadTarget = false;
};
