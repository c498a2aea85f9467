/*
 * Delays the handling of a click so that the press animation is seen first. ButtonPress notes the
 * selected object and starts a countdown, and UpdateDelayedButtonPress passes the object to
 * HandleButtonPress when that runs out. Nothing here calls the two update methods, so a derived
 * class has to do it every frame.
 */
#include "core/ui/ButtonHost.h"

#include "core/app/Globals.h"
#include "core/util/Assert.h"
#include "core/util/Buttons.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"

void ButtonHost::BindButton(engine::Object* button) {
    engine::Button* control = button ? button->Get<engine::Button>() : nullptr;
    if (!myassert(control)) return;
    control->OnClick().Add(*this, [this] { ButtonPress(); });
    CommonFunctions::DisableButtonOverDownColors(control);
}

void ButtonHost::BindButtons(std::initializer_list<engine::Object*> buttons) {
    for (engine::Object* button : buttons) BindButton(button);
}

void ButtonHost::ButtonPress() {
    m_timeToHandleDelayedButtonPress = Globals::gHandleDelayedButtonPressTime;
    m_delayedButtonPressObject = engine::Ui().Selected();
    if (m_delayedButtonPressObject) CommonFunctions::PlayButtonPressAnim(m_delayedButtonPressObject);
}

void ButtonHost::UpdateDelayedButtonPress() {
    if (!IsPressWaiting()) return;
    m_timeToHandleDelayedButtonPress -= engine::Time().Delta();
    if (IsPressWaiting()) return;

    // Cleared before the handler runs, so that a press started by the handler is not wiped
    // afterwards. A press that ends while input is ignored is dropped, not kept for later.
    engine::Object* pressed = std::exchange(m_delayedButtonPressObject, nullptr);
    if (pressed && !IsInputIgnored()) HandleButtonPress(*pressed);
}

void ButtonHost::UpdateIgnoreInputTime() {
    if (m_ignoreInputTimeLeft > 0) m_ignoreInputTimeLeft -= engine::Time().Delta();
}
