/*
 * Holds the life and input that the boards share. SetBoardActive resets the state of a visit and
 * sets m_activeBoard, without which Update and ButtonPress do nothing. While active, Update counts
 * frames, runs down the time in which input is ignored and drives the running conversation.
 * ButtonPress filters presses and leaves those that pass to ButtonHost.
 */
#include "core/board/BaseBoard.h"

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "dialogs/daily/DailyReward.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Ui.h"
#include "online/ads/AdvertisingManager.h"
#include "story/talk/PersonsDialog.h"

namespace {

constexpr float kFaintestPressableAlpha = 0.5f;
constexpr int kFramesBetweenDailySignChecks = 100;

bool IsFadedOut(const engine::Object& button) {
    const auto* group = button.Get<engine::CanvasGroup>();
    // A button without a group counts as visible. An alpha of exactly 0.5 can still be pressed,
    // 0.49 cannot.
    return group && group->Alpha() < kFaintestPressableAlpha;
}

}  // namespace

BaseBoard::BaseBoard(BoardType type) : m_type(type) {}

BaseBoard::~BaseBoard() = default;

void BaseBoard::Describe(engine::Fields<BaseBoard>& fields) {
    fields.Add("backRoot", &BaseBoard::m_backRoot)
        .Add("backBlurRoot", &BaseBoard::m_backBlurRoot)
        .Add("fpsCounterObj", &BaseBoard::m_fpsCounterObj)
        .Add("buttonCoinFlyCoinTarget", &BaseBoard::m_buttonCoinFlyCoinTarget)
        .Add("giftBoxFlyPosition", &BaseBoard::m_giftBoxFlyPosition)
        .Add("hideDialogsDummyObj", &BaseBoard::m_hideDialogsDummyObj)
        .Add("buttonCoins", &BaseBoard::m_buttonCoins)
        .Add("buttonCoinsHudSign", &BaseBoard::m_buttonCoinsHudSign)
        .Add("buttonStars", &BaseBoard::m_buttonStars)
        .Add("buttonCatStars", &BaseBoard::m_buttonCatStars)
        .Add("layersToBlockRaycast", &BaseBoard::m_layersToBlockRaycast)
        .Add("dialogsLayer", &BaseBoard::m_dialogsLayer)
        .Add("dialogsLayerFadeImageObj", &BaseBoard::m_dialogsLayerFadeImageObj);
}

void BaseBoard::BaseInitAction(engine::Camera* additionalCamera) {
    m_inited = true;
    App().ApplayCameraSettings(additionalCamera);
}

void BaseBoard::SetBoardActive(float /*fadeUnfadeDelay*/, bool /*firstSceneAfterLoad*/) {
    engine::Resources().UnloadUnused();
    // Loops are stopped here because the sounds manager is shared, and a loop from the previous
    // board would play on under this one.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->StopAllLoopedSounds();
    Profile().m_coinsCredit = 0;
    // Brings the sign up to date at once, as the regular check comes only after 100 frames.
    UpdateDailyAdRewardMarkerVisible();
    if (m_fpsCounterObj) m_fpsCounterObj->SetActive(Globals::gFpsCounterShouldBeEnabled);
    m_activeBoard = true;
    m_updateCnt = 0;
}

void BaseBoard::Update() {
    if (!m_activeBoard) return;
    // The count is raised first, so the checks fall on frames 100, 200 and so on, not on the
    // first. At 60 frames a second that is about every 1.7 seconds.
    if (++m_updateCnt % kFramesBetweenDailySignChecks == 0) UpdateDailyAdRewardMarkerVisible();
    UpdateIgnoreInputTime();
    if (m_activePersonsDialog) m_activePersonsDialog->Update();
}

void BaseBoard::StartPersonsDialog(const PersonsDialogInfo& dialogInfo) {
    // Replaces a conversation that is still running. The new one is built before the old one is
    // destroyed.
    m_activePersonsDialog = std::make_unique<PersonsDialog>(dialogInfo);
}

void BaseBoard::FixedUpdate() {
    // Stops at 0, so the count of updates to skip does not go negative.
    if (m_needSkipFixedUpdatesCnt > 0) --m_needSkipFixedUpdatesCnt;
}

void BaseBoard::ButtonPress() {
    // A press still waiting to be handled blocks further ones, which is how the first of two quick
    // presses wins.
    if (!m_activeBoard || IsInputIgnored() || IsPressWaiting() || App().IsTransfertTo()) return;
    const engine::Object* pressed = engine::Ui().Selected();
    // Nothing may be selected, and a button that is fading away should not react although it is
    // still in the scene.
    if (pressed && !IsFadedOut(*pressed)) ButtonHost::ButtonPress();
}

void BaseBoard::SetIgnoreMouseInputTime(float time) {
    // With 0.5 seconds left, a call with 0.2 changes nothing, while a call with 1 extends the time
    // to 1.
    m_ignoreInputTimeLeft = std::max(m_ignoreInputTimeLeft, time);
}

void BaseBoard::BlockRaycastLayers() {
    SetLayersTakeInput(false);
}

void BaseBoard::UnblockRaycastLayers() {
    SetLayersTakeInput(true);
}

void BaseBoard::SetLayersTakeInput(bool takeInput) {
    for (const engine::Object* layer : m_layersToBlockRaycast) {
        auto* group = layer ? layer->Get<engine::CanvasGroup>() : nullptr;
        // Blocks are not counted: one unblock opens the layers again however many blocks came
        // before. A layer that is null or has no group is reported and skipped, and the rest are
        // still switched.
        if (myassert(group)) group->SetBlocksRaycasts(takeInput);
    }
}

const engine::Template* BaseBoard::GetUniversalWinDialogItem() {
    return engine::Resources().LoadTemplate("Prefabs/investigations/Investigation_01_items/universal_item");
}

void BaseBoard::UpdateDailyAdRewardMarkerVisible() {
    // Boards without the sign, and calls made before the daily reward exists, leave everything as
    // it is.
    if (!m_buttonCoinsHudSign || !App().m_dailyReward) return;
    const bool adReady = App().m_advertisingManager->IsRewardedAdReady();
    // Whether an advert is ready can change at any moment, so it is asked afresh for each check.
    m_buttonCoinsHudSign->SetActive(App().DailyReward().IsHaveRewardedItemReadyToShow(adReady));
}
