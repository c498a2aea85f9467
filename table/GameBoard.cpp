/*
 * Starts, resets and leaves the card table. SetBoardActive clears the previous level with
 * ResetBoard, lets Init build the next one, and only then takes a heart and sets up the additional
 * task. If no cards lie on the table after Init, CancelLevel refunds the start boosters and sends
 * the player home. Delayed calls and tweens of a level belong to m_level, which is renewed on
 * every reset and when the board is left.
 */
#include "table/GameBoard.h"

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "dialogs/level/LevelFlow.h"
#include "dialogs/level/StartBoosters.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "online/ads/AdOffers.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "table/hud/ComboBar.h"
#include "table/hud/ShowAdAdditionalCard.h"
#include "table/lockers/CardLocker.h"
#include "table/tester/LevelTesterInfo.h"

ENGINE_COMPONENT(GameBoard);

void GameBoard::Describe(engine::Fields<GameBoard>& fields) {
    fields.Inherit<BaseBoard>();
    DescribeHud(fields);
}

void GameBoard::OnCreate() {
    App().m_gameBoard = this;
    m_layersToBlockRaycast.insert(m_layersToBlockRaycast.end(), {m_hudLayer, m_cardsLayer, m_mapHudLayer});
    InitButtons();
}

void GameBoard::SetBoardActive(float /*fadeUnfadeDelay*/, bool /*firstSceneAfterLoad*/) {
    BaseBoard::SetBoardActive(0, false);
    if (Globals::gStarsGameMode) m_buttonStars->SetActive(true);
    ResetBoard();
    SmoothEnableBlurBack();
    Init();
    App().HideTransferScreen(true);
    // Has to come before the receipt is cleared and the heart is taken, so that a level without
    // cards costs nothing and its start boosters can still be refunded.
    if (m_cards.empty()) return CancelLevel();

    Globals::gStartBoostersReceipt = {};
    // Levels run by the tester take no heart, and the flag then stays false from ResetBoard.
    if (!Globals::gLevelTesterInfo.m_active) m_wasDecreasedHeartOnStart = Profile().ChangeHeartsCount(-1);
    m_additionalTask->SetBoardHaveTask(IsGameboardShouldHaveAdditionalTask());
    CheckIfAdditionalTaskCanBeCompletedAndFixCardNames();
    UpdateHudTexts(false);
    m_showAdAdditionalCard->GetObject().SetActive(CommonFunctions::IsAdShouldBeVisibleInAddCardOnGameBoard());
}

void GameBoard::SetBoardUnactive() {
    BaseBoard::SetBoardUnactive();
    m_level.Renew();
    // Elsewhere it would only leave the game running at its speed.
    if (Globals::gLevelTesterInfo.m_active) StopLevelTester();
}

void GameBoard::Init() {
    BaseInitAction(m_backCamera);
    // Loaded for the first level and kept for later ones, since ResetBoard does not clear them.
    if (m_cardsSprites.empty()) m_cardsSprites = App().GetAtlasedImagesFromPrefab("cards_atlased_umages");
    UpdateHudTexts(false);
    m_comboBar->Init(*this);
    DrawDebugInfo();
    InitNeedLucky();
    UpdateUndoButtonVisible(true);
    CreateGameBoardFromXml();
    ApplaySiblingToSortingOrder();
    // The ad asks first whether a lesson is due, before the lesson marks itself seen.
    StartInterstitialIfNeed();
    CreateTutorialIfNeed();
    // Reading the flag also clears it, so one shield booster serves one level only.
    m_comboBar->ApplayComboShield(std::exchange(Globals::gBoosterComboShielActive, false));
}

void GameBoard::InitNeedLucky() {
    m_needMakeLucky = !Globals::gLevelTesterInfo.m_active && Profile().GetLuckyLevelsCount() > 0;
}

void GameBoard::ResetBoard() {
    // Comes first, so that no pending call of the old level runs against the lists and cards
    // cleared below.
    m_level.Renew();
    m_cardFlyToBoardStarted = m_cardFlyToBoardFinished = m_wasOpenUpperCardsOnStart = m_cardsUnfoldfinished = false;
    m_gameplayFinsihed = m_wasDecreasedHeartOnStart = false;
    m_createWinDialogDelay = 0;

    m_add5CardsId = m_useUndoIdx = m_useJokerIdx = 0;
    m_undoInfo.clear();
    m_surprizeBoxesHealth.clear();
    m_safeSuitHealth.clear();

    m_turnsFromRightCard = m_turnsToForceRightCard = 0;
    m_ropeCardInClickQueue = nullptr;

    m_cards.clear();
    m_cardLockers.clear();
    m_randomCardNames.clear();
    m_randomDoubleCardNames.clear();
    m_cardsLayer->DestroyChildrenNow();
    ResetHud();

    m_scrollBoard = m_scrollBoardScrollFinish = false;
    m_timeToNotMoveCardsLayerLeft = 0;
    engine::CancelTweens(*m_cardsLayer);
    m_cardsLayer->SetLocalPosition({0, 0});
    // Read after the tweens are cancelled and the layer is back at its origin; otherwise the
    // target would keep the scroll of the previous level.
    m_cardsLayerMoveToPosX = m_cardsLayer->WorldPosition().x;
}

bool GameBoard::IsGameboardShouldHaveAdditionalTask() {
    return Globals::gInTamagochiMode;
}

void GameBoard::CancelLevel() {
    m_gameplayFinsihed = true;
    CommonFunctions::RefundStartBoosters();
    ForgetRandomLevel();
    // The home board has yet to step aside for this one, so it cannot be called back at once.
    engine::After(m_level, 0, [this] {
        LevelFlow::ReturnHome();
        SmoothDisableBlurBack();
    });
}
