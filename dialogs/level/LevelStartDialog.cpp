/*
 * Drives the dialog in which the player prepares a level: play, close, watch an ad for coins, or
 * press a booster. Init reads the booster stocks and then arranges the scene around them. Each
 * press first passes the tutorial gate, whose verdict travels on to Play and PressBooster. Choices
 * stay provisional while the dialog is open: Play charges for them once the board is switched, and
 * Dismiss takes them back.
 */
#include "dialogs/level/LevelStartDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/profile/Economy.h"
#include "core/profile/User.h"
#include "core/text/Language.h"
#include "core/util/Assert.h"
#include "core/util/Buttons.h"
#include "dialogs/level/LevelFlow.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "engine/templates/Fields.h"
#include "online/ads/AdOffers.h"
#include "online/ads/AdvertisingManager.h"
#include "online/ads/ShowAdInDialogPanel.h"
#include "online/analytics/AnalyticsRealization.h"
#include "story/map/MapBoard.h"
#include "table/level/LevelChoice.h"

ENGINE_COMPONENT(LevelStartDialog);

namespace {

constexpr int kLevelText = 2;
constexpr int kLossesBeforeTip = 3;
constexpr float kTipLabelRise = 25;
constexpr float kTipBoostersDrop = 20;
constexpr float kDropWithoutAd = 80;
constexpr float kNoHeartsIgnoreTime = 3;
constexpr float kMakeWayDelay = 0.5f;
constexpr float kBuyHeartsDelay = 1.5f;
constexpr float kAfterAdIgnoreTime = 1;
constexpr float kLevelStartDelay = 0.7f;
constexpr float kBoardSwitchDelay = 0.2f;

void Raise(engine::Object& object, float by) {
    object.SetLocalY(object.LocalPosition().y + by);
}

}  // namespace

void LevelStartDialog::Describe(engine::Fields<LevelStartDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("playButton", &LevelStartDialog::m_playButton)
        .Add("closeButton", &LevelStartDialog::m_closeButton)
        .Add("boosterJokerButton", &LevelStartDialog::m_boosterJokerButton)
        .Add("boosterRocketsButton", &LevelStartDialog::m_boosterRocketsButton)
        .Add("boosterComboShieldButton", &LevelStartDialog::m_boosterComboShieldButton)
        .Add("boostersBackground", &LevelStartDialog::m_boostersBackground)
        .Add("dialogRoot", &LevelStartDialog::m_dialogRoot)
        .Add("showAdDialogPanel", &LevelStartDialog::m_showAdDialogPanel)
        .Add("levelIdObj", &LevelStartDialog::m_levelIdObj)
        .Add("tamagochiModeImage", &LevelStartDialog::m_tamagochiModeImage)
        .Add("tipText", &LevelStartDialog::m_tipText)
        .Add("objectsToBlink", &LevelStartDialog::m_objectsToBlink);
}

LevelStartDialog::LevelStartDialog() : Dialog(DialogTypes::LEVEL_START_DIALOG) {
    m_needShowHidePlayButtonAndActionPoints = true;
}

void LevelStartDialog::Init(std::string_view /*actionPointDrawName*/) {
    // Must come before EnableTipTextIfNeed, which judges by the stock counts that are read here.
    // With the counts still at 0 the tip would not appear.
    InitButtons();
    InitLevelLabel();
    EnableTipTextIfNeed();
    (Globals::gInTamagochiMode ? m_levelIdObj : m_tamagochiModeImage)->SetActive(false);
    if (!CommonFunctions::IsAdShouldBeVisibleInLevelStartDialog()) {
        m_showAdDialogPanel->GetObject().SetActive(false);
        // Without the ad panel the dialog moves down by 80, as Raise adds a negative amount: a
        // local y of 100 becomes 20.
        Raise(*m_dialogRoot, -kDropWithoutAd);
    }
}

void LevelStartDialog::InitButtons() {
    BindButtons({m_playButton, m_closeButton, m_showAdDialogPanel->m_showAdButton});
    m_showAdDialogPanel->SetPrizeAmount(Globals::gAddCoinsForAd);
    for (const Booster& booster : Boosters()) InitBoosterButton(booster);
}

void LevelStartDialog::InitLevelLabel() {
    int level = Globals::gLoadLevelByFileOpenDilog;
    // A value of -1 means that no level was named, so the number comes from progress: linear level
    // 100 with 5 coming-soon levels passed shows 105.
    if (level == -1) level = Profile().GetLinearLevel() + Profile().GetLevelsCountPassedInComingSoonScene();
    CommonFunctions::SetButtonText(m_levelIdObj,
                                   FixForDisplay(fmt::format("{} {}", App().GetStoredText(kLevelText), level)));
}

void LevelStartDialog::EnableTipTextIfNeed() {
    // The tip needs at least three losses in a row on this counter and one of each booster in
    // stock; a single empty stock keeps it hidden.
    const bool needed = Profile().GetIntFlag("lose_sequence_for_joker") >= kLossesBeforeTip &&
                        std::ranges::all_of(Boosters(), [](const Booster& booster) { return booster.stock > 0; });
    m_tipText->SetActive(needed);
    if (!needed) return;
    Raise(*m_levelIdObj, kTipLabelRise);
    Raise(*m_boostersBackground, -kTipBoostersDrop);
}

void LevelStartDialog::Show(float delay, std::string_view /*specialMarker*/) {
    Dialog::Show(delay, {});
    m_showAdDialogPanel->SlideIn(delay);
}

void LevelStartDialog::Close(float delay) {
    CloseAfterPause(delay);
    m_showAdDialogPanel->SlideOut(delay);
}

void LevelStartDialog::Update() {
    Dialog::Update();
    // Shining ends once m_onClose is set. InitBoosterButton has already taken the badges of locked
    // boosters off this list.
    if (!m_onClose) m_shineTimer.Update(m_objectsToBlink);
}

void LevelStartDialog::HandleButtonPress(engine::Object& gameObj) {
    // The gate is asked once, before any action, because the actions themselves report to the
    // tutorial and could change its answer.
    const TutorialGate gate = GetTutorialGate(gameObj);
    if (gate == TutorialGate::REFUSED) return;
    const bool tutorialPress = gate == TutorialGate::TUTORIAL_PRESS;
    if (&gameObj == m_playButton) return Play(tutorialPress);
    if (&gameObj == m_closeButton) return Dismiss();
    if (&gameObj == m_showAdDialogPanel->m_showAdButton) {
        // A press while no ad is ready is dropped without a message.
        if (!App().m_advertisingManager->IsRewardedAdReady()) return;
        return App().m_advertisingManager->ShowRewardedAd(
            *this, [this] { AdWasShown(); }, "level_start_dialog");
    }
    for (const Booster& booster : Boosters()) {
        if (&gameObj == booster.button) return PressBooster(booster, tutorialPress);
    }
    myassert(false, "Not a button of the level-start dialog");
}

void LevelStartDialog::Play(bool tutorialPress) {
    // A tutorial press skips the heart check, so the lesson cannot end at the offer to buy hearts.
    // Otherwise a player without hearts keeps this dialog: it only moves out of the way, and the
    // purchase dialog follows after a longer delay, 1.5 against 0.5.
    if (!tutorialPress && !Profile().IsHaveHearts(true)) {
        m_ignoreInputTimeLeft = kNoHeartsIgnoreTime;
        MakeCloseMovement(Globals::gDialogCloseMovementTime, kMakeWayDelay);
        App().CreateBuyHeartsDialog(kBuyHeartsDelay);
        return;
    }
    MapBoard& map = *App().m_mapBoard;
    // The event counts only starts from the map; the dialog can also be open over the card table,
    // as Dismiss shows.
    if (App().GetActiveBoard() == &map) {
        AnalyticsRealization::CustomEvent(Globals::gInTamagochiMode ? "start_tamagochi_level_from_map"
                                                                    : "start_level_from_map");
    }
    TutorialDialog::TellOpen(&TutorialDialog::LevelStartDialogWasClickOnPlayButton);
    map.LockScrollBack();
    // Set before Close, so that closing does not bring the map's play button and action points
    // back just as the level starts.
    map.m_noNeedShowPlayAndAPOnCloseDialog = true;
    Close(0);
    // The charge waits for the board switch. Until then the chosen flags and m_selectedBoosterCost
    // must stay untouched, since ChargeForBoosters works from them.
    After(kLevelStartDelay, [this] {
        App().SwitchActiveBoardToGameBoard(kBoardSwitchDelay);
        ChargeForBoosters();
    });
}

void LevelStartDialog::Dismiss() {
    Close(0);
    // Unchoosing undoes each choice by the way it was paid: a tutorial gift returns nothing, stock
    // is shown again, and coins leave the sum set aside.
    for (const Booster& booster : Boosters()) {
        if (booster.chosen) Unchoose(booster);
    }
    // Unchoose writes the credit only for boosters paid in coins, so this also clears it when
    // there were none.
    Profile().m_coinsCredit = 0;

    // Over the map, closing is enough. Over the card table there is no level to go back to, so the
    // player is taken home.
    if (App().GetActiveBoard()->GetBoardType() != BoardType::GAME_BOARD) return;
    LevelFlow::ReturnHome();
    App().GetActiveBoard()->SmoothDisableBlurBack();
}

void LevelStartDialog::AdWasShown() {
    m_ignoreInputTimeLeft = kAfterAdIgnoreTime;
    // The amount is the same global that InitButtons put on the ad panel, so the player gets what
    // was promised.
    App().GetActiveBoard()->StartFlyCoinsToHud(*m_showAdDialogPanel->m_prizeIcon, Globals::gAddCoinsForAd, false,
                                               "level_start_ad");
}
