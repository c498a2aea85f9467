/*
 * Drives the first scene from Update: it waits for the app, initialises the board, offers the
 * languages while no choice is stored, and then starts loading the map.
 */
#include "core/board/LoadingBoard.h"

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/text/Language.h"
#include "dialogs/small/SelectLangDialog.h"
#include "engine/render/Canvas.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(LoadingBoard);

namespace {

constexpr int kFirstWorkingFrame = 2;

}  // namespace

void LoadingBoard::Describe(engine::Fields<LoadingBoard>& fields) {
    fields.Add("selectLangRootObj", &LoadingBoard::m_selectLangRootObj)
        .Add("selectLangDialog", &LoadingBoard::m_selectLangDialog);
}

void LoadingBoard::Start() {
    SetBoardActive(0, false);
}

void LoadingBoard::Init() {
    App().m_loadingBoard = this;
    BaseInitAction(nullptr);
    BaseBoard::Init();
    App().m_globalFade->Get<engine::CanvasGroup>()->SetAlpha(1);
}

void LoadingBoard::Update() {
    if (!m_inited) {
        if (Globals::gGameApp) Init();
        return;
    }
    // The count starts after initialisation, so the first such update is skipped and work begins
    // with the second.
    if (++m_updateCnt < kFirstWorkingFrame) return;

    if (Profile().GetFlag(Language::kChoiceFlag).empty()) {
        OfferLanguages();
    } else if (Globals::gUserConsentCompleted && std::exchange(m_needLoadScene, false)) {
        App().StartLoadScene("map", false);
    }
}

void LoadingBoard::OfferLanguages() {
    // Update calls this on every frame without a choice; the check keeps the dialog from being
    // initialised again.
    if (m_selectLangRootObj->IsActive()) return;
    m_selectLangRootObj->SetActive(true);
    m_selectLangDialog->Init();
}
