/*
 * Routes a press on a table button to its action. HandleButtonPress first drops presses made after
 * the game has finished or under an open dialog, holds boosters back until the deal is over, and
 * then finds the button by address. The handlers add conditions of their own, and the joker and
 * the five cards are paid for inside the actions they call. Undo and successful purchases then
 * pause mouse input briefly. The options panel changes state through SetOptionsShown, whether its
 * button or a click elsewhere asks for it.
 */
#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "core/util/BoosterBadge.h"
#include "engine/input/Input.h"
#include "online/ads/AdvertisingManager.h"
#include "table/GameBoard.h"
#include "table/deck/Deck.h"
#include "table/hud/ComboBar.h"
#include "table/hud/ShowAdAdditionalCard.h"
#include "table/undo/BoosterPrices.h"

using engine::Object;

namespace {

constexpr std::string_view kClickSound = "button_click";
constexpr float kIgnoreTimeAfterUndo = 0.5f;
constexpr float kIgnoreTimeAfterNewCards = 0.8f;

}  // namespace

void GameBoard::InitButtons() {
    BindButtons({m_endTurnButton, m_buttonUndo, m_showAdAdditionalCard->m_showAdButton, m_buttonOptions, m_buttonMusic,
                 m_buttonSound, m_buttonExit, m_buttonCoins, m_buttonStars, m_buttonJoker, m_buy5CardsButton});
    CommonFunctions::SetBoosterCheckerEnabledDisabledState(m_buttonJoker, false);
    CommonFunctions::SetBoosterCheckerEnabledDisabledState(m_buy5CardsButton, false);
    InitDebugButtons();
}

void GameBoard::HandleButtonPress(Object& gameObj) {
    if (m_gameplayFinsihed || App().GetDialogsCount() > 0) return;
    const Object* pressed = &gameObj;
    // End turn, options, coins and exit aren't boosters, so they get past this check during the
    // deal.
    if (IsBooster(*pressed) && !IsDealt()) return;
    if (pressed == m_endTurnButton) {
        PressEndTurn();
    } else if (pressed == m_showAdAdditionalCard->m_showAdButton) {
        PressAdCard();
    } else if (pressed == m_buttonUndo) {
        PressUndo();
    } else if (pressed == m_buttonJoker) {
        PressJoker();
    } else if (pressed == m_buy5CardsButton) {
        PressBuy5Cards();
    } else if (pressed == m_buttonOptions) {
        PlaySound(kClickSound);
        SwitchDebugButtonsVisible();
        SetOptionsShown(!m_optionShown);
    } else if (pressed == m_buttonCoins) {
        if (App().GetDialog(DialogTypes::STORE_DIALOG)) return;
        PlaySound(kClickSound);
        App().CreateStoreDialog(0);
    } else if (pressed == m_buttonExit) {
        // The table may be about to clear itself, and the win must not open over the question whether to leave.
        if (!IsRemovalUnderWay()) App().CreateExitToMapDialog();
    } else if (!HandleDebugPress(pressed)) {
        HandleSoundMusicPress(gameObj, *m_buttonSound, *m_buttonMusic);
    }
}

bool GameBoard::IsBooster(const Object& button) const {
    return &button == m_buttonJoker || &button == m_buttonUndo || &button == m_buy5CardsButton ||
           &button == m_showAdAdditionalCard->m_showAdButton;
}

bool GameBoard::IsDealt() const {
    // Table cards and deck unfold separately, and both must be done.
    return m_cardsUnfoldfinished && m_deck->m_deckUnfoldFinished;
}

void GameBoard::PressEndTurn() {
    // Those cards may be the last.
    if (IsRemovalUnderWay()) return;
    // Set before the dialog is created, so further presses are ignored until something such as
    // AddCardsToTheDeck clears it.
    m_gameplayFinsihed = true;
    CreateLoseDialog(true);
}

void GameBoard::PressAdCard() {
    if (!App().m_advertisingManager->IsRewardedAdReady()) return;
    // The card is given in the callback, not here, so nothing is added at the moment of the press.
    App().m_advertisingManager->ShowRewardedAd(
        m_level, [this] { AddAdditionalCardAdWasShown(); }, "game_board_add_card");
}

void GameBoard::PressUndo() {
    if (m_comboBar->m_waitResetProgress) return;
    PlaySound(kClickSound);
    MakeUndoAction(false);
    SetIgnoreMouseInputTime(kIgnoreTimeAfterUndo);
}

void GameBoard::PressJoker() {
    if (m_deck->m_upperCardName == "joker") return ShowJokerOnJokerMessage();
    // The replaced card and the purchase text must be read before MakeAddJokerAction, which covers
    // the upper card and changes either the booster count or the price step. With 2 jokers owned,
    // the text starts with "2_", though only 1 is left after the payment.
    const std::string replaced = m_deck->UpperCardNameAndSuit();
    const std::string purchase = fmt::format("{}_{}_{}", Profile().GetBoosterCount("joker"),
                                             CommonFunctions::GetUseJokerCost(m_useJokerIdx), replaced);
    // An unpaid joker leaves no undo record and no tutor flag.
    if (!MakeAddJokerAction(false)) return;

    PlaySound(kClickSound);
    Profile().SetFlag("was_joker_tutor", "yes");
    SetIgnoreMouseInputTime(kIgnoreTimeAfterNewCards);
    AddUndoInfo(MoveType::BUY_JOKER, purchase, nullptr, -1, -1);
    m_deck->StoreWasUpperCardName(replaced);
}

void GameBoard::PressBuy5Cards() {
    PlaySound(kClickSound);
    // The click sounds even if the payment fails, but input is paused only when cards were really
    // added.
    if (MakeBuy5CardsAction(false)) SetIgnoreMouseInputTime(kIgnoreTimeAfterNewCards);
}

void GameBoard::SetOptionsShown(bool shown) {
    // Stores the new state and compares it with the old one, so asking for the state already in
    // force doesn't run the show or hide step again.
    if (std::exchange(m_optionShown, shown) == shown) return;
    const auto change = shown ? &GameBoard::ShowOptionsOnHud : &GameBoard::HideOptionsOnHud;
    (this->*change)(*m_optionsBack, *m_buttonSound, *m_buttonMusic, nullptr, m_buttonExit, *m_appVersionTextLabel);
}

void GameBoard::CloseOptionsOnClickElsewhere() {
    if (!m_optionShown || !engine::Input().WasPressed() || App().GetDialogsCount() > 0) return;
    // Clicks near these four are left to their own handlers. If a click on the options button
    // closed the panel here first, HandleButtonPress would then toggle it open again.
    if (IsClickFarFromOptionButtons({m_buttonOptions, m_buttonSound, m_buttonMusic, m_buttonExit})) {
        SetOptionsShown(false);
    }
}
