/*
 * Fills in the table's HUD and slides its parts on and off the screen. The table's own elements
 * are moved by offsets from rest positions recorded once, so any slide can be undone by sliding to
 * kAtRest; the coins and the options panel are moved through the map board instead. The lower row
 * always comes from HudDownPart, whose order also sets who moves first. Slides only move things,
 * so buttons that must also vanish are deactivated separately.
 */
#include "core/app/GameApp.h"
#include "core/board/HudMotion.h"
#include "core/profile/User.h"
#include "core/text/Formatting.h"
#include "core/util/BoosterBadge.h"
#include "core/util/Buttons.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "story/cat/TamagochiCatBoard.h"
#include "story/map/MapBoard.h"
#include "table/GameBoard.h"
#include "table/deck/Deck.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "table/hud/ComboBar.h"
#include "table/hud/ShowAdAdditionalCard.h"
#include "table/undo/BoosterPrices.h"

using engine::Ease;
using engine::Object;

namespace {

using namespace HudMotion;

// Offsets from the rest positions.
constexpr float kFarAboveScreen = 200;
constexpr float kBelowScreen = -300;
constexpr float kUndoBelowScreen = -250;
/// The first level has no joker beside the deck, which looks better a little to the right.
constexpr float kFirstLevelShift = 60;

constexpr float kSlowMoveTime = 0.5f;
constexpr float kStarsReturnDelay = 1;
constexpr float kShadeFadeTime = 1;

std::string Grouped(int number) {
    return CommonFunctions::SeparateDigits(std::to_string(number));
}

void ShowStockOrPrice(Object* button, std::string_view boosterName, int price) {
    // Owned boosters come first: a stock of 2 shows the count, and the price appears only when the
    // stock is 0 or less.
    if (const int stock = Profile().GetBoosterCount(boosterName); stock > 0) {
        CommonFunctions::SetButtonBusterCount(button, Grouped(stock));
    } else {
        CommonFunctions::SetButtonBusterCost(button, Grouped(price));
    }
}

/// The coins, the stars and the options are the map's, and the table borrows them.
MapBoard& Map() {
    return *App().m_mapBoard;
}

}  // namespace

void GameBoard::DescribeHud(engine::Fields<GameBoard>& fields) {
    // The strings are keys of their own, apart from the member names, so renaming a member does
    // not rename its key. The coin and star buttons have no entry, being the map's.
    fields.Add("backCamera", &GameBoard::m_backCamera)
        .Add("afterBackLayer", &GameBoard::m_afterBackLayer)
        .Add("tableShade", &GameBoard::m_tableShade)
        .Add("visualRoot", &GameBoard::m_visualRoot)
        .Add("cardsLayer", &GameBoard::m_cardsLayer)
        .Add("hudLayer", &GameBoard::m_hudLayer)
        .Add("mapHudLayer", &GameBoard::m_mapHudLayer)
        .Add("deck", &GameBoard::m_deck)
        .Add("comboBar", &GameBoard::m_comboBar)
        .Add("additionalTask", &GameBoard::m_additionalTask)
        .Add("showAdAdditionalCard", &GameBoard::m_showAdAdditionalCard)
        .Add("buttonUndo", &GameBoard::m_buttonUndo)
        .Add("buttonJoker", &GameBoard::m_buttonJoker)
        .Add("buy5CardsButton", &GameBoard::m_buy5CardsButton)
        .Add("endTurnButton", &GameBoard::m_endTurnButton)
        .Add("interstitialAdMarker", &GameBoard::m_interstitialAdMarker)
        .Add("windialogHideButtonsDummy", &GameBoard::m_windialogHideButtonsDummy)
        .Add("optionsBack", &GameBoard::m_optionsBack)
        .Add("buttonOptions", &GameBoard::m_buttonOptions)
        .Add("buttonSound", &GameBoard::m_buttonSound)
        .Add("buttonMusic", &GameBoard::m_buttonMusic)
        .Add("buttonExit", &GameBoard::m_buttonExit)
        .Add("appVersionTextLabel", &GameBoard::m_appVersionTextLabel)
        .Add("debugPanel", &GameBoard::m_debugPanel)
        .Add("debugCheatsButton", &GameBoard::m_debugCheatsButton)
        .Add("debugWinButton", &GameBoard::m_debugWinButton)
        .Add("debugTestLevelButton", &GameBoard::m_debugTestLevelButton)
        .Add("debugLoadLevelButton", &GameBoard::m_debugLoadLevelButton)
        .Add("debugInfo", &GameBoard::m_debugInfo);
}

void GameBoard::InitHudElementsInitialPositions() {
    // Record the elements while they stand at rest, as later offsets are measured from here.
    // Update does nothing until this list is filled.
    m_hudElementInitialPositions.Record({&m_comboBar->GetObject(), &m_deck->GetObject(), m_buttonUndo, m_buttonJoker,
                                         m_interstitialAdMarker, m_endTurnButton, &m_additionalTask->GetObject(),
                                         m_buy5CardsButton, &m_showAdAdditionalCard->GetObject()});
}

void GameBoard::ResetHud() {
    SetOptionsShown(false);
    // Drops the delayed switch-offs that HideEndTurnButton may still have waiting from an earlier
    // turn.
    m_endTurnButtonsLeaving.Renew();
    m_buy5CardsButton->SetActive(false);
    m_endTurnButton->SetActive(false);
    FadeTableShade(1, kShadeFadeTime);

    const bool firstLevel = Profile().GetActiveInvestigationId() == 1 && Profile().GetLinearLevel() == 1;
    for (Object* element : {&m_deck->GetObject(), m_buttonUndo.Get()}) {
        // Other levels slide to kAtRest rather than being skipped, which takes back the shift the
        // first level may have left.
        m_hudElementInitialPositions.SlideX(*element, firstLevel ? kFirstLevelShift : kAtRest, 0, 0, Ease::Linear);
    }
    SlideHud(m_deck->GetObject(), kAtRest, 0, 0, Ease::Linear);
}

void GameBoard::SlideHud(Object& element, float offset, float time, float delay, Ease ease) {
    m_hudElementInitialPositions.SlideY(element, offset, time, delay, ease);
}

void GameBoard::FadeTableShade(float alpha, float time) {
    // A fade still running would pull the shade towards its old value.
    engine::CancelTweens(*m_tableShade);
    engine::Tween(*m_tableShade).FadeTo(alpha, time);
}

void GameBoard::UpdateHudTexts(bool onlyHeartsAndCoins) {
    CommonFunctions::SetButtonText(m_buttonCoins, Grouped(Profile().m_coinsToDraw));
    if (Globals::gStarsGameMode) {
        // The cast drops the fraction, so 12.7 shows as 12 while the number is still counting.
        CommonFunctions::SetButtonText(m_buttonStars, std::to_string(static_cast<int>(Profile().m_starsToDraw)));
    }
    if (!onlyHeartsAndCoins) UpdateBoosterBadges();
}

void GameBoard::UpdateBoosterBadges() {
    // Undo and joker prices depend on their use counters, so the badges need a refresh after a
    // counter changes.
    ShowStockOrPrice(m_buttonUndo, "undo", CommonFunctions::GetUseUndoCost(m_useUndoIdx));
    ShowStockOrPrice(m_buttonJoker, "joker", CommonFunctions::GetUseJokerCost(m_useJokerIdx));
    ShowStockOrPrice(m_buy5CardsButton, "buy_5_cards", GetAdd5CardsCost());
}

void GameBoard::ShowHudOnStartBoard() {
    Map().MoveHudElement(*m_buttonCoins, kAtRest, kMoveTime, kTurn, Ease::OutBack);
    SlideHud(m_comboBar->GetObject(), kAtRest, kMoveTime, 2 * kTurn, Ease::OutBack);
    Map().MoveHudElement(*m_optionsBack, kAtRest, kMoveTime, 3 * kTurn, Ease::OutBack);
    SlideHud(m_additionalTask->GetObject(), kAtRest, kMoveTime, 4 * kTurn, Ease::OutBack);
    // The lower row overlaps the upper one: the deck starts at 4 turns, together with the task,
    // the undo button at 5, and the ad panel last at 9.
    ShowHudDownPart(3 * kTurn, true);
}

std::array<Object*, 5> GameBoard::HudDownPart() const {
    return {&m_deck->GetObject(), m_buttonUndo, m_buttonJoker, m_buy5CardsButton, m_endTurnButton};
}

void GameBoard::ShowHudDownPart(float addDelay, bool needShowAdAddCard) {
    float delay = addDelay;
    // The delay grows before it is used, so even the first element waits addDelay plus one turn.
    for (Object* element : HudDownPart()) SlideHud(*element, kAtRest, kMoveTime, delay += kTurn, Ease::OutBack);
    // Without the ad card, neither its panel nor m_inShowState changes.
    if (!needShowAdAddCard) return;
    SlideHud(m_showAdAdditionalCard->GetObject(), kAtRest, kMoveTime, delay + kTurn, Ease::OutBack);
    m_showAdAdditionalCard->m_inShowState = true;
}

void GameBoard::HideHudDownPart(float addDelay) {
    float delay = addDelay;
    for (Object* element : HudDownPart()) {
        const float offset = element == m_buttonUndo ? kUndoBelowScreen : kBelowScreen;
        SlideHud(*element, offset, kMoveTime, delay += kTurn, Ease::InBack);
    }
    // The ad panel leaves with the row in every case; clearing its state lets
    // HideShowAdditionalCardPanel see that there is nothing left to hide.
    SlideHud(m_showAdAdditionalCard->GetObject(), kBelowScreen, kMoveTime, delay + kTurn, Ease::InBack);
    m_showAdAdditionalCard->m_inShowState = false;
}

void GameBoard::HideHudeAfterWinDialog() {
    // The coins and stars move to the dialog layer before the rest of the HUD leaves.
    AttachButtonCoinsToDialogLayer();
    AttachButtonStarsToDialogLayer();
    // Open, the panel would still hang into the screen.
    SetOptionsShown(false);
    HideDebugObjects();
    SlideHud(m_comboBar->GetObject(), kAboveScreen, kMoveTime, kTurn, Ease::InBack);
    SlideHud(m_additionalTask->GetObject(), kAboveScreen, kMoveTime, kTurn, Ease::InBack);
    Map().MoveHudElement(*m_optionsBack, kAboveScreen, kMoveTime, 2 * kTurn, Ease::InBack);
    HideHudDownPart(2 * kTurn);
    HideScrollBorders(kMoveTime);
    // In this mode the cat board brings the stars back, and the map must not do it as well.
    if (Globals::gInTamagochiMode) return App().m_tamagochiCatBoard->ShowCatStarsElement(kStarsReturnDelay);
    Map().ShowStarsElement(kStarsReturnDelay);
}

void GameBoard::ShowEndTurnButton() {
    // Hides still pending from a previous HideEndTurnButton would otherwise switch the buttons off
    // after they have come back.
    m_endTurnButtonsLeaving.Renew();
    float delay = 0;
    for (Object* button : {m_buy5CardsButton, m_endTurnButton}) {
        button->SetActive(true);
        // ShowHudDownPart also moves these buttons while they are inactive, so they may already
        // stand at rest. The jump below the screen gives the slide a proper start.
        SlideHud(*button, kBelowScreen, 0, 0, Ease::Linear);
        SlideHud(*button, kAtRest, kMoveTime, delay, Ease::OutBack);
        delay += kTurn;
    }
    // Stock and prices may have changed while the buttons were away.
    UpdateBoosterBadges();
    CheckIfNeedAdd5CardsTutor();
}

void GameBoard::HideEndTurnButton() {
    m_endTurnButtonsLeaving.Renew();
    float delay = 0;
    for (Object* button : {m_buy5CardsButton, m_endTurnButton}) {
        SlideHud(*button, kBelowScreen, kMoveTime, delay, Ease::OutBack);
        // Each button is switched off when its own slide ends, the second one turn after the
        // first. The shared owner lets ShowEndTurnButton or ResetHud call this off.
        engine::After(m_endTurnButtonsLeaving, delay + kMoveTime, [button] { button->SetActive(false); });
        delay += kTurn;
    }
}

void GameBoard::HideShowAdditionalCardPanel() {
    // Reads the state and clears it in one step, so a second call, or one after the row has left,
    // starts no slide.
    if (!std::exchange(m_showAdAdditionalCard->m_inShowState, false)) return;
    SlideHud(m_showAdAdditionalCard->GetObject(), kBelowScreen, kMoveTime, 0, Ease::InBack);
}

void GameBoard::HideHudElementsWhenCreatedStoredialog() {
    SlideHudForStore(kFarAboveScreen);
}

void GameBoard::ReturnHudElementsWhenCreatedStoredialog() {
    SlideHudForStore(kAtRest);
}

void GameBoard::SlideHudForStore(float offset) {
    // Going away and coming back use the same timing, with the options first and the other two
    // together 2 turns later.
    Map().MoveHudElement(*m_optionsBack, offset, kSlowMoveTime, 0, Ease::OutBack);
    SlideHud(m_comboBar->GetObject(), offset, kSlowMoveTime, 2 * kTurn, Ease::OutBack);
    SlideHud(m_additionalTask->GetObject(), offset, kSlowMoveTime, 2 * kTurn, Ease::OutBack);
}

void GameBoard::HideUnactiveBoardHud(bool smooth) {
    // The shown state is read before the next line closes the options. If they are open, the exit
    // button is left active here.
    if (!m_optionShown) m_buttonExit->SetActive(false);
    SetOptionsShown(false);
    HideDebugObjects();
    for (const char* border : {"left_border", "right_border"}) m_afterBackLayer->Find(border)->SetActive(false);

    // A time of 0 puts everything in its hidden place at once. Either way the elements leave
    // together, with no turns between them.
    const float time = smooth ? kSlowMoveTime : 0;
    FadeTableShade(0, time);
    SlideHud(m_comboBar->GetObject(), kAboveScreen, time, 0, Ease::Linear);
    SlideHud(m_additionalTask->GetObject(), kFarAboveScreen, time, 0, Ease::Linear);
    SlideHud(*m_interstitialAdMarker, kBelowScreen, time, 0, Ease::Linear);
    SlideHud(m_showAdAdditionalCard->GetObject(), kBelowScreen, time, 0, Ease::Linear);
    // Here the undo button goes as far down as the rest of the row, unlike in HideHudDownPart.
    for (Object* element : HudDownPart()) SlideHud(*element, kBelowScreen, time, 0, Ease::Linear);
}
