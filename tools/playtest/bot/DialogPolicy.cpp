#include <algorithm>
#include <array>

#include "core/app/GameApp.h"
#include "core/dialog/Dialog.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/bot/Policies.h"

namespace playtest::bot {
namespace {

/// The ways out of a dialog that the bot has no use for, the best first.
constexpr std::array<std::string_view, 2> kWaysOut = {"button_close", "close_button"};
/// Lets a pressed button spring back and be handled.
constexpr double kPressSeconds = 0.4;

bool Press(Driver& driver, const Dialog& dialog, std::string_view name) {
    for (const engine::Button* button : dialog.GetObject().GetAllBelow<engine::Button>()) {
        if (button->GetObject().Name() != name || !IsTappable(button->GetObject())) continue;
        driver.Tap(button->GetObject());
        driver.Wait(kPressSeconds);
        return true;
    }
    return false;
}

bool PressIfOffered(Driver& driver, std::string_view pathEnding) {
    const engine::Object* button = FindVisible(pathEnding);
    if (!button || !IsTappable(*button)) return false;
    driver.Tap(*button);
    driver.Wait(kPressSeconds);
    return true;
}

void Dismiss(Driver& driver, const Dialog& dialog) {
    for (const std::string_view name : kWaysOut) {
        if (Press(driver, dialog, name)) return;
    }
    TapBesideEverything(driver);
}

const Dialog* FrontDialog() {
    const auto& dialogs = App().m_dialogs;
    const auto front = std::find_if(dialogs.rbegin(), dialogs.rend(), [](const Dialog* dialog) { return dialog; });
    return front == dialogs.rend() ? nullptr : &**front;
}

}  // namespace

void TapBesideEverything(Driver& driver) {
    driver.Tap(engine::ScreenSize() * engine::Vec2(-0.48f, 0));
}

bool SitThroughAd(Driver& driver) {
    return PressIfOffered(driver, "ad_close");
}

bool ChooseLanguage(Driver& driver) {
    return PressIfOffered(driver, "english_button") && PressIfOffered(driver, "select_lang_dialog/continue_button");
}

bool AnswerDialog(Driver& driver) {
    const engine::Ref<const Dialog> dialog = FrontDialog();
    if (!dialog) return false;
    if (dialog->m_onShow || dialog->IsInputIgnored()) return true;

    if (dialog->Type() == DialogTypes::LEVEL_START_DIALOG) {
        WaitForHeart(driver);
        if (dialog) Press(driver, *dialog, "button_play");
    } else if (dialog->Type() == DialogTypes::TOURNAMENT_DIALOG) {
        // The standings of a day that has ended are left by the play button, which takes the chest if there is one.
        if (!Press(driver, *dialog, "button_close")) Press(driver, *dialog, "button_play");
    } else {
        Dismiss(driver, *dialog);
    }
    return true;
}

}  // namespace playtest::bot
