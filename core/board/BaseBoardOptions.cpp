/*
 * Opens and closes the options panel on the HUD, switches sound and music, and tells whether a
 * click fell away from the option buttons. Opening and closing each cancel the panel's running
 * resize, start a new one and show or hide the buttons in turn. An exit button changes the pace:
 * the resize is slower and the buttons switch all at once.
 */
#include <algorithm>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/board/BaseBoard.h"
#include "core/profile/User.h"
#include "engine/input/Input.h"

using engine::Object;

namespace {

constexpr float kPanelWidth = 88;
constexpr float kClosedHeight = 88;
constexpr float kOpenHeight = 325;
/// Closing, the panel ducks behind its button before it settles.
constexpr float kDuckedHeight = 69;
constexpr float kResizeTime = 0.2f;
constexpr float kResizeTimeWithExit = 0.3f;
constexpr float kButtonStep = 0.06f;
constexpr float kVersionHideDelay = 0.01f;
constexpr float kNearButtonDistance = 100;

// The tween ends at `to`, and `settled` is the height set on completion. Closing passes 69 and 88,
// so the panel shrinks past its closed size and then takes 88; opening passes 325 for both.
engine::Tween Resize(Object& panel, float from, float to, float settled, bool hasExit) {
    const auto setHeight = [&panel](float height) { panel.SetSize({kPanelWidth, height}); };
    return engine::Tween::For(panel)
        .Value(from, to, hasExit ? kResizeTimeWithExit : kResizeTime, setHeight)
        .Ease(engine::Ease::InOutBack)
        .OnComplete([setHeight, settled] { setHeight(settled); });
}

// Cancelling first drops a switch still waiting from an earlier call; otherwise a late show could
// undo a newer hide when the panel is opened and closed quickly.
void SetShownAfter(Object& object, bool shown, float delay) {
    engine::CancelTweens(object);
    if (delay > 0) {
        engine::Tween(object).Call(delay, [&object, shown] { object.SetActive(shown); });
    } else {
        object.SetActive(shown);
    }
}

/// One after another, `step` apart. Returns the delay of the last.
float SetShownInTurn(std::initializer_list<Object*> buttons, bool shown, float step) {
    float delay = 0;
    // A null button is skipped and uses up no step. With a step of 0.06, sound, music and language
    // switch at 0.06, 0.12 and 0.18, and 0.18 is returned; without the language button the last
    // delay is 0.12.
    for (Object* button : buttons) {
        if (button) SetShownAfter(*button, shown, delay += step);
    }
    return delay;
}

}  // namespace

void BaseBoard::ShowOptionsOnHud(Object& backObj, Object& buttonSound, Object& buttonMisic, Object* buttonLang,
                                 Object* buttonExit, Object& appVersionTextLabel) {
    m_optionsResizeTween.Cancel();
    m_optionsResizeTween = Resize(backObj, kClosedHeight, kOpenHeight, kOpenHeight, buttonExit);
    const float lastDelay =
        SetShownInTurn({&buttonSound, &buttonMisic, buttonLang, buttonExit}, true, buttonExit ? 0 : kButtonStep);
    // The version label appears together with the last button.
    SetShownAfter(appVersionTextLabel, true, lastDelay);
}

void BaseBoard::HideOptionsOnHud(Object& backObj, Object& buttonSound, Object& buttonMisic, Object* buttonLang,
                                 Object* buttonExit, Object& appVersionTextLabel) {
    m_optionsResizeTween.Cancel();
    m_optionsResizeTween = Resize(backObj, kOpenHeight, kDuckedHeight, kClosedHeight, buttonExit);
    // The reverse of the opening order, so the button shown last goes first.
    SetShownInTurn({buttonExit, buttonLang, &buttonMisic, &buttonSound}, false, buttonExit ? 0 : kButtonStep);
    SetShownAfter(appVersionTextLabel, false, kVersionHideDelay);
}

void BaseBoard::UpdateSoundMusicButtonsBtn(Object& soundButton, Object& musicButton) {
    soundButton.Find("sign_off")->SetActive(Profile().IsSoundDisabled());
    musicButton.Find("sign_off")->SetActive(Profile().IsMusicDisabled());
}

// Buttons are told apart by address, and a press on any other one returns without a sound. The
// click is requested before the switch, while the old setting still holds.
void BaseBoard::HandleSoundMusicPress(const Object& pressed, Object& soundButton, Object& musicButton) {
    if (&pressed != &soundButton && &pressed != &musicButton) return;
    PlaySound("button_click");
    if (&pressed == &soundButton) {
        Profile().SwithEnableDisableSound();
    } else {
        Profile().SwithEnableDisableMusic();
    }
    UpdateSoundMusicButtonsBtn(soundButton, musicButton);
}

// True when the pointer is more than 100 away from every button's position; exactly 100 still
// counts as near, and an empty list gives true. Unlike in SetShownInTurn, null entries are not
// allowed here.
bool BaseBoard::IsClickFarFromOptionButtons(std::initializer_list<const Object*> buttons) {
    return std::ranges::all_of(buttons, [click = engine::Input().PointerPosition()](const Object* button) {
        return glm::distance(click, button->WorldPosition()) > kNearButtonDistance;
    });
}
