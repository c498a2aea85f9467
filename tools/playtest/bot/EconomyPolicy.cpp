/*
 * Handles the wheel and the ad reward dialog, one press per call. Both policies return true while
 * their dialog is open, even when it cannot be pressed yet, so that the turn does not pass to
 * another policy.
 */
#include "core/app/GameApp.h"
#include "core/dialog/Dialog.h"
#include "dialogs/roulette/RouletteDialog.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/bot/Policies.h"

namespace playtest::bot {
namespace {

constexpr double kPressSeconds = 0.4;

/// The named button inside the dialog, when it can be tapped now.
bool Press(Driver& driver, const Dialog& dialog, std::string_view pathEnding) {
    const engine::Object* button = dialog.GetObject().FindBelow(pathEnding);
    if (!button || !IsTappable(*button)) return false;
    driver.Tap(*button);
    driver.Wait(kPressSeconds);
    return true;
}

// A dialog that is already closing counts as absent.
Dialog* Open(DialogTypes type) {
    Dialog* dialog = App().GetDialog(type);
    return dialog && !dialog->m_onClose ? dialog : nullptr;
}

}  // namespace

bool TakeFreeSpin(Driver& driver) {
    auto* wheel = dynamic_cast<RouletteDialog*>(Open(DialogTypes::ROULETTE_DIALOG));
    if (!wheel) return false;
    // The wheel is still appearing, ignoring input or turning: keep the turn, tap nothing.
    if (wheel->m_onShow || wheel->IsInputIgnored() || wheel->InSpin()) return true;
    // A free spin is taken; a paid one is left alone.
    const engine::Object* free = wheel->GetObject().FindBelow("button_spin/free");
    // If the free mark shows but the button cannot be tapped, this falls through to closing the
    // wheel.
    if (free && free->IsActiveInScene() && Press(driver, *wheel, "button_spin")) return true;
    Press(driver, *wheel, "button_close");
    return true;
}

bool CollectAdReward(Driver& driver) {
    Dialog* dialog = Open(DialogTypes::INTERSTITIAL_AD_REWARD_DIALOG);
    if (!dialog) return false;
    if (!dialog->m_onShow && !dialog->IsInputIgnored()) Press(driver, *dialog, "button_continue");
    return true;
}

}  // namespace playtest::bot
