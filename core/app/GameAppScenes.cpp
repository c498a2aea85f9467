/*
 * Changes scenes behind a curtain that slides over the screen. StartLoadScene only notes the
 * scene's name and may start the curtain; UpdateLoadingScene loads it once the curtain has
 * stopped, the retry delay has run out and no dialog is closing. The two are tied by
 * m_inFadeAction, which is set while the curtain moves. Raising the curtain again takes a separate
 * call to HideTransferScreen.
 */
#include "core/app/GameApp.h"
#include "core/board/BaseBoard.h"
#include "core/dialog/Dialog.h"
#include "core/util/Assert.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

namespace {

/// How far the curtain's hem may hang below the screen; it is lifted that much further.
constexpr float kCurtainOverhang = 423;
constexpr float kCurtainMoveTime = 0.5f;
constexpr float kCurtainDelay = 0.01f;
constexpr float kLoadRetryDelay = 0.1f;
constexpr int kFramesToArrive = 2;

engine::Tween Slide(engine::Object& curtain, float worldY) {
    return engine::Tween(curtain).MoveYTo(worldY, kCurtainMoveTime).Delay(kCurtainDelay);
}

}  // namespace

void GameApp::StartLoadScene(std::string_view sceneName, bool showTransferScreen) {
    Globals::gBluredBackObj = nullptr;
    m_loadingScene = sceneName;
    if (BaseBoard* board = GetActiveBoard()) board->BlockRaycastLayers();
    if (showTransferScreen) ShowTransferScreen(true);
}

bool GameApp::IsTransfertTo() const {
    // The transfer lasts a little beyond the load: at counts 0 and 1 it is still on, at 2 it is
    // over.
    return !m_loadingScene.empty() || m_updatesCntAfterLoadScene < kFramesToArrive;
}

void GameApp::UpdateLoadingScene() {
    if (m_loadingScene.empty() || m_inFadeAction) return;
    if (m_fadeDelayLeft > 0) {
        // The update that uses up the delay does not load; the next one asks about closing dialogs
        // again.
        m_fadeDelayLeft -= engine::Time().Delta();
    } else if (IsHaveDialogOnCloseProccess()) {
        m_fadeDelayLeft = kLoadRetryDelay;
    } else {
        LoadPendingScene();
    }
}

void GameApp::LoadPendingScene() {
    if (BaseBoard* board = GetActiveBoard()) board->EndLoadingOtherScene();
    DestroyBlurObj();
    // The exchange empties the pending name, so the next update does not load the scene a second
    // time.
    engine::Scene().Load("Scenes/" + std::exchange(m_loadingScene, {}));
    m_updatesCntAfterLoadScene = 0;

    myassert(m_dialogs.empty(), "dialogs are still open as the scene changes");
    // Dialogs still listed are cut loose from their parent and forgotten, so the new scene starts
    // with an empty list.
    for (const engine::Ref<Dialog>& dialog : std::exchange(m_dialogs, {})) {
        if (dialog) dialog->GetObject().SetParent(nullptr, engine::Keep::World);
    }
}

void GameApp::DestroyBlurObj() {
    if (Globals::gBluredBackObj) Globals::gBluredBackObj->Destroy();
    Globals::gBluredBackObj = nullptr;
}

engine::Object& GameApp::TakeHoldOfCurtain() {
    m_inFadeAction = true;
    engine::Object& curtain = *m_globalFade->Find("root");
    // An earlier slide must not complete during the new move: the one that hides would switch the
    // screen off while it is being shown.
    engine::CancelTweens(curtain);
    return curtain;
}

void GameApp::ShowTransferScreen(bool smooth) {
    engine::Object& curtain = TakeHoldOfCurtain();
    m_globalFade->SetActive(true);
    if (smooth) {
        const float overhang = m_globalFade->LocalScale().y * kCurtainOverhang;
        // In local units, hence the division. At a fade scale of 1, a screen height of 1000 and a
        // gNeedHudScale of 2, the slide starts from 423 + 500 = 923.
        curtain.SetLocalPosition({0, overhang + engine::ScreenSize().y / Globals::gNeedHudScale});
        Slide(curtain, 0).OwnedBy(*this).OnComplete([this] { m_inFadeAction = false; });
    } else {
        curtain.SetWorldPosition({0, 0});
        m_inFadeAction = false;
    }
}

void GameApp::HideTransferScreen(bool smooth) {
    engine::Object& curtain = TakeHoldOfCurtain();
    const float raisedY = m_globalFade->LocalScale().y * kCurtainOverhang + engine::ScreenSize().y;
    if (smooth) {
        Slide(curtain, raisedY).OwnedBy(*this).OnComplete([this] { EndFade(); });
    } else {
        curtain.SetWorldPosition({0, raisedY});
        EndFade();
    }
}

void GameApp::EndFade() {
    m_inFadeAction = false;
    m_globalFade->SetActive(false);
    if (BaseBoard* board = GetActiveBoard()) board->GlobalFadeUnfadeFinished();
}
