#pragma once

#include "engine/scene/Component.h"

/// The title card: a band that slides up over the map, tells the place and the time, and leaves again. The map owns it
/// and asks every frame whether it is complete.
///
/// Fields: infoText, timeText, textRoot, showTime (5), moveTime (0.4).
class ScenePresentation : public engine::Component {
public:
    static void Describe(engine::Fields<ScenePresentation>& fields);

    void Init(int infoTextId, int timeTextId, bool fromPresonsDialog, float showDelay);
    void WasMouseClick();
    bool IsComplete() const { return m_time > m_showTime; }
    void HideAndDelete();

    void Update() override;

    /// A phrase of a conversation started it, not the opening of a scene.
    bool m_fromPresonsDialog = false;

private:
    engine::Ref<engine::Object> m_infoText;
    engine::Ref<engine::Object> m_timeText;
    engine::Ref<engine::Object> m_textRoot;
    float m_time = 0;
    float m_showTime = 5;
    float m_moveTime = 0.4f;
};
