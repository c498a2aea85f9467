/*
 * Writes the texts of the HUD and slides its elements away and back around dialogs, the store and
 * changes of board. Every slide is an offset from the places recorded in
 * InitHudElementsInitialPositions, so that method has to run before any other moves an element.
 * kAtRest brings an element home, whatever offset it had before. HideHud and
 * ShowHudAndActionPointsAfterDialog are the main pair, and both stagger the elements by multiples
 * of kTurn.
 */
#include "core/app/GameApp.h"
#include "core/board/HudMotion.h"
#include "core/profile/Economy.h"
#include "core/profile/User.h"
#include "core/text/Formatting.h"
#include "core/util/Buttons.h"
#include "engine/text/Label.h"
#include "story/book/InvestigationBookSettings.h"
#include "story/map/InvestigationProgressInfo.h"
#include "story/map/MapBoard.h"
#include "story/scene/InvestigationSceneSettings.h"

using engine::Object;

namespace {

using namespace HudMotion;

constexpr int kHeartsFullText = 7;
constexpr float kFirstPointTutorialDelay = 0.1f;

// Offsets are relative to the place at rest: negative is down on the Y axis and left on the X
// axis.
constexpr float kBelowScreen = -185;
constexpr float kBesideScreen = 250;

constexpr float kRightContainerLeaveTime = 0.2f;
constexpr float kIgnoreTimeWhileStarsFly = 0.8f;
constexpr float kPointsDelayWhileStarsFly = 1;
constexpr float kSkipShowDelay = 1.2f;
constexpr float kSkipHideDelay = 0.02f;

}  // namespace

void MapBoard::UpdateHudTexts(bool /*onlyHeartsAndCoins*/) {
    using namespace CommonFunctions;
    SetButtonText(m_buttonCoins, SeparateDigits(std::to_string(Profile().m_coinsToDraw)));
    // The cast drops the fraction, so 4.7 stars are drawn as 4.
    SetButtonText(m_buttonStars, SeparateDigits(std::to_string(static_cast<int>(Profile().m_starsToDraw))));
    UpdateHeartsTexts();
    UpdateIconsTexts();
}

void MapBoard::UpdateHeartsTexts() {
    using namespace CommonFunctions;
    const User& user = Profile();
    // Unlimited time outranks the count: the number is blanked and the button shows the time left.
    // Otherwise it shows the wait for the next heart, or the full text once the maximum is
    // reached.
    const bool unlimited = user.m_unlimitedHeartsTimeLeft > 0;
    m_heartsUnlimitedSign->SetActive(unlimited);
    m_buttonHearts->Find<engine::Label>("text_label_count")->SetText(unlimited ? "" : std::to_string(user.m_hearts));

    if (unlimited) {
        SetButtonText(m_buttonHearts, ConvertTimeToStrForTextLabel(user.m_unlimitedHeartsTimeLeft, true));
    } else if (user.m_hearts < Globals::gMaxHeartsCount) {
        SetButtonText(m_buttonHearts, ConvertTimeToHeartsToStr(user.m_timeToHeart));
    } else {
        SetButtonText(m_buttonHearts, App().GetGameText(kHeartsFullText));
    }
}

void MapBoard::UpdateInvestigationProgressText(bool smooth) {
    m_investigationProgressInfo->UpdateTextAndProgress(m_bookSettings, smooth, m_comingSoonScene);
}

void MapBoard::InitHudElementsInitialPositions() {
    // Has to come before the skip button is moved off screen below, or its hidden place would be
    // recorded as its place at rest.
    m_hudElementInitialPositions.Record({m_buttonOptions, m_buttonHearts, m_buttonCoins, m_optionsBack,
                                         m_optionalButtonsContainerLeft, m_optionalButtonsContainerRight, m_buttonStars,
                                         m_buttonPlay, m_investigationProgressObj, m_buttonSkipDialog});
    MoveHudElement(*m_buttonSkipDialog, kAboveScreen, 0, 0);
    if (!m_activeInvestigation) return;
    m_activeInvestigation->ReatachPersonsToAfterBackLayer();
    InitBackScrollRootSize();
    MoveBackToTheCenteredAPPositions(false);
    if (!Globals::gInTamagochiMode) CheckIfNeedStartFirstApTutorial(kFirstPointTutorialDelay);
}

void MapBoard::SetSkipButtonShown(bool shown) {
    if (!shown) return MoveHudElement(*m_buttonSkipDialog, kAboveScreen, kMoveTime, kSkipHideDelay);
    MoveHudElement(*m_buttonSkipDialog, kAtRest, kMoveTime, kSkipShowDelay, engine::Ease::OutBack);
}

// The two side containers leave sideways, everything else vertically. An offset passed to
// MoveHudElement must therefore suit the element's axis: kBesideScreen for the containers, the
// others for the rest.
bool MapBoard::IsHudComponentShouldHideShowByYAxis(const Object& obj) const {
    return &obj != m_optionalButtonsContainerLeft && &obj != m_optionalButtonsContainerRight;
}

void MapBoard::MoveHudElement(Object& element, float offset, float time, float delay, engine::Ease ease) {
    const auto slide = IsHudComponentShouldHideShowByYAxis(element) ? &HudPlaces::SlideY : &HudPlaces::SlideX;
    (m_hudElementInitialPositions.*slide)(element, offset, time, delay, ease);
}

void MapBoard::HideHud(bool smooth, bool hideCoinsAndOptionsButtons, bool hideHeartsButton, bool hidePlayButton,
                       bool hideOptionalButtons) {
    // First, because closing the panel calls the right container back.
    SetOptionsShown(false);

    // Without smooth the slides take no time, but the staggered delays are still passed on, except
    // for the right container, which has none.
    const float time = smooth ? kMoveTime : 0;
    if (hideCoinsAndOptionsButtons) {
        MoveHudElement(*m_buttonCoins, kAboveScreen, time, kTurn);
        MoveHudElement(*m_optionsBack, kAboveScreen, time, 3 * kTurn);
    }
    if (hideHeartsButton) MoveHudElement(*m_buttonHearts, kAboveScreen, time, 2 * kTurn);
    // The progress panel and the stars have no switch of their own: they go on every call.
    MoveHudElement(*m_investigationProgressObj, kAboveScreen, time, 3 * kTurn);
    MoveHudElement(*m_buttonStars, kAboveScreen, time, 4 * kTurn);
    if (hidePlayButton) MovePlayButton(kBelowScreen, time, 4 * kTurn);
    if (hideOptionalButtons) {
        MoveHudElement(*m_optionalButtonsContainerLeft, -kBesideScreen, time, 4 * kTurn);
        HideRightOptionalButtonsConatiner(smooth);
    }
}

void MapBoard::HideHudAndActionPointsBeforeDialog(bool dialogAfterItemEndFly) {
    HideHud(true, true, true, true, true);
    HideActionPoints(dialogAfterItemEndFly || m_comingSoonScene, true);
}

void MapBoard::HideUnactiveBoardHud(bool smooth) {
    DebugPanel().SetActive(false);
    // If the options panel is open, the language button is left to HideOptionsOnHud, which is
    // reached through HideHud below.
    if (!m_optionShown) m_buttonLang->SetActive(false);
    // No active board at all counts as leaving the map.
    const BaseBoard* screen = App().GetActiveBoard();
    // The cat's room keeps the hearts and the icons.
    const bool leaving = !screen || screen->GetBoardType() != BoardType::TAMAGOCHI_CAT_BOARD;
    if (!leaving) m_buttonTamagochiMode->SetActive(false);
    // Coins and the options button stay in both cases. For the cat's room all the flags are false,
    // so only the progress panel and the stars slide out.
    HideHud(smooth, false, leaving, leaving, leaving);
}

void MapBoard::ShowHudAndActionPointsAfterDialog(float showPersonsDelay) {
    // Stands before the early return, so the skip button leaves even when the board is about to
    // move to the next scene.
    SetSkipButtonShown(false);
    if (CheckIfNeedTransfertToNextScene() || !App().LoadingScene().empty()) return;
    StarBlinkOnPlayButton(showPersonsDelay);
    const bool starsFly = Profile().m_flyStarsCount > 0;
    if (starsFly) SetIgnoreMouseInputTime(kIgnoreTimeWhileStarsFly);
    float delay = 0;
    // The order of the list is the order of appearance, each element one kTurn after the one
    // before it.
    for (Object* element : {m_buttonStars, m_buttonHearts, m_buttonCoins, m_investigationProgressObj, m_optionsBack,
                            m_optionalButtonsContainerLeft, m_optionalButtonsContainerRight}) {
        MoveHudElement(*element, kAtRest, kMoveTime, delay);
        delay += kTurn;
    }
    // Comes after the seven elements, at 7 * kTurn, or 0.8 seconds later if stars are flying. With
    // a full chapter it stays hidden, as there are no points left to play for.
    if (!IsChapterFull()) MovePlayButton(kAtRest, kMoveTime, starsFly ? delay + kIgnoreTimeWhileStarsFly : delay);
    // Flying stars hold everything back by a second: with showPersonsDelay at 0.5 the two delays
    // passed on are 1.5 and 1, without stars 0.5 and 0.
    const float pointsDelay = starsFly ? kPointsDelayWhileStarsFly : 0;
    ShowActionPointsAndPersonsOnBack(showPersonsDelay + pointsDelay, pointsDelay);
}

void MapBoard::ShowStarsElement(float showDelay) {
    MoveHudElement(*m_buttonStars, kAtRest, kMoveTime, showDelay);
}

void MapBoard::HideHudElementsWhenCreatedStoredialog() {
    MoveHudForStore(kAboveStore);
}

void MapBoard::ReturnHudElementsWhenCreatedStoredialog() {
    MoveHudForStore(kAtRest);
}

// Used in both directions: kAboveStore lifts the two elements out of the way and kAtRest puts them
// back.
void MapBoard::MoveHudForStore(float offset) {
    MoveHudElement(*m_optionsBack, offset, kStoreMoveTime, 0, engine::Ease::OutBack);
    MoveHudElement(*m_investigationProgressObj, offset, kStoreMoveTime, 2 * kTurn, engine::Ease::OutBack);
}

void MapBoard::HideRightOptionalButtonsConatiner(bool smooth) {
    // Starts without delay, as it also answers the opening of the options panel.
    MoveHudElement(*m_optionalButtonsContainerRight, kBesideScreen, smooth ? kRightContainerLeaveTime : 0, 0);
}

void MapBoard::ReturnRightOptionalButtonsConatinerToInitialPos() {
    MoveHudElement(*m_optionalButtonsContainerRight, kAtRest, kMoveTime, kTurn);
}
