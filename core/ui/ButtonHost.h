#pragma once

#include <initializer_list>

#include "engine/scene/Component.h"

/// What dialogs and boards do alike with their buttons: a press is shown at once and handled a moment later, unless
/// input is being ignored by then.
class ButtonHost : public engine::Component {
public:
    /// Makes `ButtonPress` the button's listener and switches its hover and press tints off.
    void BindButton(engine::Object* button);
    void BindButtons(std::initializer_list<engine::Object*> buttons);
    /// Takes the selected object as pressed, in place of any press that still waits.
    virtual void ButtonPress();
    /// Is not called while input is ignored.
    virtual void HandleButtonPress(engine::Object& /*gameObj*/) {}
    virtual bool IsInputIgnored() const { return m_ignoreInputTimeLeft > 0; }

    float m_ignoreInputTimeLeft = 0;

protected:
    bool IsPressWaiting() const { return m_timeToHandleDelayedButtonPress > 0; }
    void UpdateDelayedButtonPress();
    void UpdateIgnoreInputTime();

private:
    float m_timeToHandleDelayedButtonPress = 0;
    engine::Ref<engine::Object> m_delayedButtonPressObject;
};
