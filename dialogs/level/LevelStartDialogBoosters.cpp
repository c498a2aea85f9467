/*
 * Handles the three start boosters of the dialog, from the look of their buttons to the final
 * charge. Boosters() gives one uniform view of them, and the other methods work through it. A
 * choice is paid in one of three ways: free from a tutorial, from stock, or with coins that are
 * only set aside. Unchoose reverses it in the same way, and ChargeForBoosters makes it final and
 * leaves a receipt in Globals.
 */
#include <fmt/format.h>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/Economy.h"
#include "core/profile/User.h"
#include "core/text/Formatting.h"
#include "core/text/Language.h"
#include "core/ui/InfoString.h"
#include "core/util/Assert.h"
#include "core/util/BoosterBadge.h"
#include "core/util/Numbers.h"
#include "dialogs/level/LevelStartDialog.h"
#include "dialogs/level/StartBoosters.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"

using namespace CommonFunctions;
using engine::Object;
using engine::Tween;

namespace {

constexpr int kUnlocksAtText = 670;
constexpr float kNoCoinsIgnoreTime = 3;
constexpr float kHintHeight = 110;
constexpr float kHintFadeTime = 0.3f;
constexpr float kHintStayTime = 3;

// The hint is destroyed when the fade ends, so it must not be destroyed by other means while this
// tween is pending.
void FadeAway(Object& hint, float delay) {
    Tween(hint).FadeTo(0, kHintFadeTime).Delay(delay).OnComplete([&hint] { hint.Destroy(); });
}

}  // namespace

bool LevelStartDialog::IsBoosterJokerShouldBeLocked() {
    return Profile().GetLinearLevel() < Globals::gBoosterJockerTutorialLevel;
}

bool LevelStartDialog::IsBoosterRocketShouldBeLocked() {
    return Profile().GetLinearLevel() < Globals::gBoosterRocketTutorialLevel;
}

bool LevelStartDialog::IsBoosterShieldShouldBeLocked() {
    return Profile().GetLinearLevel() < Globals::gBoosterShieldTutorialLevel;
}

// The view is built anew at each call. Cost, lock and button are copies, but chosen, fromStock,
// stock and hint are references, so writing to them through a const Booster changes the dialog's
// members and the global flags.
std::array<LevelStartDialog::Booster, 3> LevelStartDialog::Boosters() {
    using namespace Globals;
    return {{{"rocket", "rocket_coins", "rocket", gRocketBoosterCost, gBoosterRocketTutorialLevel,
              IsBoosterRocketShouldBeLocked(), m_boosterRocketsButton, gBoosterRocketsActive,
              m_boosterRocketEnabledByCount, m_boosterRocketCountOnStart, m_locketRocketStringInfoObj},
             {"joker_start", "joker_start_coins", "joker", gJokerBoosterCost, gBoosterJockerTutorialLevel,
              IsBoosterJokerShouldBeLocked(), m_boosterJokerButton, gBoosterJokerActive, m_boosterJokerEnabledByCount,
              m_boosterJokerCountOnStart, m_locketJockerStringInfoObj},
             {"comboshield", "comboshield_coins", "shield", gComboShieldBoosterCost, gBoosterShieldTutorialLevel,
              IsBoosterShieldShouldBeLocked(), m_boosterComboShieldButton, gBoosterComboShielActive,
              m_boosterShieldEnabledByCount, m_boosterShieldCountOnStart, m_locketShieldStringInfoObj}}};
}

void LevelStartDialog::InitBoosterButton(const Booster& booster) {
    BindButton(booster.button);
    // A choice left over from a level that was cut short would be unticked here, and yet count as made.
    booster.chosen = false;
    SetBoosterCheckerEnabledDisabledState(booster.button, false);
    DisableButtonBusterShadow(booster.button);
    booster.stock = Profile().GetBoosterCount(booster.stockName);

    Object* badge = booster.button->Find("boosters_back");
    badge->Find("lock")->SetActive(booster.locked);
    // The lock comes first, so a locked booster shows neither count nor price, even with some in
    // stock. Its badge also leaves the shining list. An open booster shows its count, or its price
    // when the stock is empty.
    if (booster.locked) {
        DisableButtonBusterCountAndCostBack(booster.button);
        std::erase(m_objectsToBlink, badge);
    } else if (booster.stock > 0) {
        ShowStock(booster);
    } else {
        SetButtonBusterCost(booster.button, SeparateDigits(std::to_string(booster.cost)));
    }
}

void LevelStartDialog::ShowStock(const Booster& booster) {
    // A booster chosen from stock is shown as already used, though the profile still holds it:
    // with 3 in stock the button says 2.
    SetButtonBusterCount(booster.button, std::to_string(booster.stock - (booster.fromStock ? 1 : 0)));
}

void LevelStartDialog::UpdateBoostersCountAfterPurchase() {
    for (const Booster& booster : Boosters()) {
        // A chosen booster keeps the count and the payment it was chosen with; a fresh count
        // applies only to those still open to choice.
        if (booster.chosen) continue;
        booster.stock = Profile().GetBoosterCount(booster.stockName);
        if (booster.stock > 0) ShowStock(booster);
    }
}

void LevelStartDialog::PressBooster(const Booster& booster, bool tutorialPress) {
    PlaySound("button_click");
    TutorialDialog::TellOpen(&TutorialDialog::LevelStartDialogWasClickOnBoosterButton);
    // The order of the cases matters. A second press always takes the choice back, and a tutorial
    // press comes before the lock check, so the lesson works on a locked booster too. A locked
    // booster whose hint is still up does nothing more.
    if (booster.chosen) {
        Unchoose(booster);
    } else if (tutorialPress) {
        booster.chosen = true;
        // Remembered so that Unchoose returns neither coins nor stock for it.
        m_freeBoosterButton = booster.button;
    } else if (!booster.locked) {
        Choose(booster);
    } else if (!booster.hint) {
        HideAndDestroyAllLockedButtonStringInfoObjects();
        const std::string text = fmt::format("{} {}", App().GetStoredText(kUnlocksAtText), booster.unlockLevel);
        booster.hint = &CreateLockedButtonStringInfo(*booster.button, FixForDisplay(text));
    }
    // The tick follows the flag, not the press, because Choose leaves it unset when the coins do
    // not suffice.
    SetBoosterCheckerEnabledDisabledState(booster.button, booster.chosen);
}

void LevelStartDialog::Choose(const Booster& booster) {
    // Stock is used before coins. Nothing leaves the profile yet; fromStock only notes how
    // ChargeForBoosters has to settle this booster.
    if (booster.stock > 0) {
        booster.chosen = booster.fromStock = true;
        ShowStock(booster);
    } else if (Profile().IsHaveCoins(booster.cost, true)) {
        booster.chosen = true;
        SetCoinsAside(booster, booster.cost);
    } else {
        m_ignoreInputTimeLeft = kNoCoinsIgnoreTime;
    }
}

void LevelStartDialog::Unchoose(const Booster& booster) {
    booster.chosen = false;
    if (booster.button == m_freeBoosterButton) {
        // Once forgotten, the same booster can be chosen again on normal terms.
        m_freeBoosterButton = nullptr;
    } else if (std::exchange(booster.fromStock, false)) {
        ShowStock(booster);
    } else {
        SetCoinsAside(booster, -booster.cost);
    }
}

// Takes a negative amount to give coins back. Choosing boosters at 100 and 150 sets 250 aside;
// dropping the first passes -100 and leaves 150. The spending statistics get the same signed
// amounts, so a withdrawn choice cancels out.
void LevelStartDialog::SetCoinsAside(const Booster& booster, int coins) {
    m_selectedBoosterCost += coins;
    Profile().m_coinsCredit = m_selectedBoosterCost;
    User::FillSpendInLevelsResources(coins, booster.spendReason);
}

void LevelStartDialog::ChargeForBoosters() {
    // With only gifts and stock the sum is 0, and the coin balance is not touched.
    if (m_selectedBoosterCost > 0) {
        std::vector<std::string> bought;
        for (const Booster& booster : Boosters()) {
            if (booster.chosen && !booster.fromStock) bought.emplace_back(booster.reasonWord);
        }
        // The credit is lifted before the coins are really taken, so that the same sum is not both
        // set aside and spent.
        Profile().m_coinsCredit = 0;
        Profile().ChangeCoinsCount(-m_selectedBoosterCost, Join(bought, '-'));
    }
    // The reference is bound to the global receipt, so the names added below land there. Assigning
    // a fresh one also wipes the receipt of the level before, even when nothing was chosen now.
    StartBoostersReceipt& receipt = Globals::gStartBoostersReceipt = {m_selectedBoosterCost, {}};
    // These names must equal the stockName values in Boosters(), since the count is lowered under
    // the same name it was read from.
    if (m_boosterRocketEnabledByCount) receipt.fromStock.emplace_back("rocket");
    if (m_boosterShieldEnabledByCount) receipt.fromStock.emplace_back("comboshield");
    if (m_boosterJokerEnabledByCount) receipt.fromStock.emplace_back("joker_start");
    for (const std::string& name : receipt.fromStock) Profile().ChangeBoosterCount(name, -1);
}

Object& LevelStartDialog::CreateLockedButtonStringInfo(Object& button, std::string_view text) {
    Object& hint = engine::Instantiate("prefabs/interface/info_string", button.Parent());
    // The offset grows with the button: at a world scale of 0.5 the hint sits 55 above it instead
    // of 110.
    hint.SetWorldPosition(button.WorldPosition() + engine::Vec2(0, kHintHeight) * button.WorldScale());
    if (auto* words = hint.Get<InfoString>(); myassert(words)) words->SetText(text);
    hint.GetOrAdd<engine::CanvasGroup>().SetAlpha(0);
    Tween(hint).FadeTo(1, kHintFadeTime);
    // Queued together with the fade-in: the hint is fully visible at 0.3, starts to fade at 3 and
    // is destroyed at 3.3.
    FadeAway(hint, kHintStayTime);
    return hint;
}

void LevelStartDialog::HideAndDestroyAllLockedButtonStringInfoObjects() {
    for (const Booster& booster : Boosters()) {
        Object* hint = std::exchange(booster.hint, nullptr);
        if (!hint) continue;
        // The timed fade from CreateLockedButtonStringInfo is still waiting and would destroy the
        // hint as well, so it is cancelled before the immediate one starts.
        engine::CancelTweens(*hint);
        FadeAway(*hint, 0);
    }
}
