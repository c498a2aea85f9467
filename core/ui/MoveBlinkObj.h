#pragma once

#include "engine/scene/Component.h"

/// Sweeps a streak of light across a button, from its rest position to the opposite one.
///
/// Fields: blinkObj, maskObj (clips the streak; shown only during a sweep), timeBetweenBlinks, startByTime.
class MoveBlinkObj : public engine::Component {
public:
    static void Describe(engine::Fields<MoveBlinkObj>& fields);

    void OnCreate() override;
    void Update() override;
    /// Also restarts the wait for the next timed sweep.
    void StartBlink();

    float m_timeBetweenBlinks = 8;
    bool m_startByTime = true;

private:
    bool HasParts() const;

    engine::Ref<engine::Object> m_blinkObj;
    engine::Ref<engine::Object> m_maskObj;
    engine::Vec2 m_initialPos{0};
    float m_time = 0;
};
