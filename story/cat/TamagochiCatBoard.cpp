/*
 * Drives the cat's room as a board: OnCreate builds the scene when cat mode is on, SetBoardActive
 * brings the room on screen, Update and LateUpdate run it frame by frame, and Remember writes it
 * to the profile. The live points, the recent ids and the purchase count are the truth while the
 * room is open; State gathers them into a CatCareState for saving, drawing items and measuring
 * progress. InitDummy has to fill them from the profile before anything asks State for progress.
 * Outside cat mode there is no scene, so m_activeInvestigation stays null and its users check for
 * that.
 */
#include "story/cat/TamagochiCatBoard.h"

#include "core/app/Game.h"
#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Buttons.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "story/cat/TamagochiActionPoint.h"
#include "story/cat/TamagochiItem.h"
#include "story/cat/TamagochiProgressInfo.h"
#include "story/map/MapBoard.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "table/level/LevelChoice.h"

namespace {

constexpr std::string_view kCatScene = "Prefabs/tamagochi/tamagochi_scene";
constexpr float kIgnoreTimeAfterActivation = 1;
// Counted in updates of the active board, not in seconds.
constexpr int kFramesBetweenHudRefreshes = 30;
/// The background has not settled before.
constexpr int kFirstFrameToBlur = 3;
/// The carpet keeps up with the cat while it leaves the screen.
constexpr float kCarpetFollowTime = 5;
constexpr int kPlayButtonDepth = -20;
constexpr int kPlayText = 1;

}  // namespace

ENGINE_COMPONENT(TamagochiCatBoard);

bool CommonFunctions::IsTamagochiModeAvailable() {
    return Game::Settings().catCare;
}

void TamagochiCatBoard::Describe(engine::Fields<TamagochiCatBoard>& fields) {
    using Self = TamagochiCatBoard;
    fields.Inherit<BaseBoard>()
        .Add("backCamera", &Self::m_backCamera)
        .Add("backLayer", &Self::m_backLayer)
        .Add("afterBackLayer", &Self::m_afterBackLayer)
        .Add("hudLayer", &Self::m_hudLayer)
        .Add("gameBoardHudLayer", &Self::m_gameBoardHudLayer)
        .Add("mapBoardHudLayer", &Self::m_mapBoardHudLayer)
        .Add("tamagochiHudLayer", &Self::m_tamagochiHudLayer)
        .Add("optionalButtonsContainer", &Self::m_optionalButtonsContainer)
        .Add("buttonOptions", &Self::m_buttonOptions)
        .Add("buttonSound", &Self::m_buttonSound)
        .Add("buttonMusic", &Self::m_buttonMusic)
        .Add("optionsBack", &Self::m_optionsBack)
        .Add("appVersionTextLabel", &Self::m_appVersionTextLabel)
        .Add("buttonHearts", &Self::m_buttonHearts)
        .Add("heartsUnlimitedSign", &Self::m_heartsUnlimitedSign)
        .Add("buttonMapMode", &Self::m_buttonMapMode)
        .Add("buttonAdventure", &Self::m_buttonAdventure)
        .Add("buttonPlay", &Self::m_buttonPlay)
        .Add("tamagochiProgressPanel", &Self::m_tamagochiProgressPanel);
}

// Registers the board with the app and wires the buttons in either mode, but builds the scene only
// in cat mode.
void TamagochiCatBoard::OnCreate() {
    App().m_tamagochiCatBoard = this;
    m_layersToBlockRaycast.insert(m_layersToBlockRaycast.end(), {m_hudLayer, m_gameBoardHudLayer, m_mapBoardHudLayer});
    m_fadeAfterBackLayer = m_afterBackLayer->Find("fade_image");
    WireButtons();
    if (!Globals::gInTamagochiMode) return;

    engine::Object& scene = engine::Instantiate(kCatScene, m_backRoot);
    scene.SetLocalPosition({0, 0});
    scene.SetLocalScale(1);
    m_activeInvestigation = scene.Get<InvestigationSceneSettings>();
    if (!myassert(m_activeInvestigation, "the cat's scene has no settings")) return;
    m_activeInvestigation->m_parentBoard = this;
    m_activeInvestigation->InitPersonsOnScene(true);
}

void TamagochiCatBoard::InitCamera() {
    App().ApplayCameraSettings(m_backCamera);
}

void TamagochiCatBoard::Init() {
    BaseInitAction(m_backCamera);
    BaseBoard::Init();
    UpdateSoundMusicButtonsBtn(*m_buttonSound, *m_buttonMusic);
    App().HideTransferScreen(true);
}

// The order matters: the base activation comes first, InitDummy restores the purchases, and only
// then is the progress bar set from them. On a later activation InitDummy returns early and the
// points keep the items they had.
void TamagochiCatBoard::SetBoardActive(float fadeUnfadeDelay, bool firstSceneAfterLoad) {
    if (auto* group = m_tamagochiHudLayer->Get<engine::CanvasGroup>()) group->SetBlocksRaycasts(true);
    // Stays false until the delayed call below reports that the fade is over.
    m_wasGlobalFadeUnfade = false;
    SetOptionsShown(false);
    SetIgnoreMouseInputTime(kIgnoreTimeAfterActivation);
    BaseBoard::SetBoardActive(fadeUnfadeDelay, firstSceneAfterLoad);
    if (firstSceneAfterLoad) {
        m_dialogsLayerFadeImageObj->Get<engine::Graphic>()->SetColor(engine::Color::Gray(1, 0));
        m_dialogsLayerFadeImageObj->SetActive(false);
    }
    Globals::gLoadLevelByFileOpenDilog = Globals::gLoadInvestigationByFileOpenDilog = -1;
    if (MapBoard* map = App().m_mapBoard) map->m_noNeedShowPlayAndAPOnCloseDialog = false;
    Init();
    UpdateHudTexts(false);
    SmoothEnableBlurBack();
    CommonFunctions::SetButtonText(m_buttonPlay, App().GetGameText(kPlayText));
    m_buttonPlay->SetDepth(kPlayButtonDepth);
    InitDummy(true);
    // The purchases are already restored when this runs, which the gift check relies on.
    After(fadeUnfadeDelay, [this, firstSceneAfterLoad] {
        GlobalFadeUnfadeFinished();
        // A game closed between the sixth purchase and the gift still owes it.
        if (firstSceneAfterLoad) CheckNeedOpenGiftDialogAfterLoadScene();
    });
    // Before InitDummy has run, State would report no purchases and the bar would start empty.
    m_tamagochiProgressPanel->SetProgressBarProgress(State().Progress(), false);
    SwitchFade(true);
}

void TamagochiCatBoard::SetBoardUnactive() {
    BaseBoard::SetBoardUnactive();
    // Restarts the clock LateUpdate uses to decide how long the carpet still follows.
    m_boardUnactiveTime = 0;
}

void TamagochiCatBoard::GlobalFadeUnfadeFinished() {
    m_wasGlobalFadeUnfade = true;
}

void TamagochiCatBoard::Update() {
    // HUD slides are measured from the recorded places, so nothing runs until those exist.
    if (!m_activeBoard || m_hudElementInitialPositions.IsEmpty()) return;
    if (m_activeInvestigation) m_activeInvestigation->UpdateFromBoard();
    BaseBoard::Update();
    // The counter is raised before the test, so the first refresh comes on the 30th update and the
    // next on the 60th. It stands still while the board is inactive and goes on from the same
    // value afterwards.
    if (++m_updatesCntAfterLoadingScene % kFramesBetweenHudRefreshes == 0) UpdateHudTexts(false);
    UpdateMouseInput();
    CloseOptionsOnClickElsewhere();
    UpdateDelayedButtonPress();
}

void TamagochiCatBoard::UpdateMouseInput() {
    // A press during an ignored period or under a dialog is dropped, not kept for later.
    // IsInputIgnored also covers the whole time a gift is under way.
    if (!engine::Input().WasPressed() || IsInputIgnored() || App().GetDialogsCount() > 0) return;
    CheckClickOnActionPoint();
}

void TamagochiCatBoard::LateUpdate() {
    if (m_activeBoard) {
        m_boardUnactiveTime = 0;
        if (m_updateCnt >= kFirstFrameToBlur) MakeBluredBackScreenIfNeed(*m_backCamera, true);
    } else {
        m_boardUnactiveTime += engine::Time().Delta();
    }
    // The time is added before this test: with frames of 0.5 s the ninth inactive frame still
    // moves the carpet (4.5 < 5) and the tenth does not.
    if (m_activeBoard || m_boardUnactiveTime < kCarpetFollowTime) FollowCarpet();
}

void TamagochiCatBoard::FollowCarpet() {
    // The carpet is a child of the after-back layer, not of the cat, so it has to be given the
    // position of the cat's dummy each frame.
    if (m_carpet && m_carpetDummy) m_carpet->SetWorldPosition(m_carpetDummy->WorldPosition());
}

// Built afresh from the live objects at each call. A point without an item leaves its slot as a
// new CatCareState has it.
CatCareState TamagochiCatBoard::State() const {
    CatCareState state;
    // Stops at the shorter of the two lists, so fewer points than slots are fine.
    for (std::size_t i = 0; i < m_actionPoints.size() && i < state.items.size(); ++i) {
        if (m_actionPoints[i] && m_actionPoints[i]->m_item) state.items[i] = m_actionPoints[i]->m_item->m_id;
    }
    state.recent = m_lastActionPointsId;
    state.purchases = m_completedItemsCount;
    return state;
}

std::string TamagochiCatBoard::GetSerializationStr() const {
    return State().Write();
}

void TamagochiCatBoard::Remember() {
    // Only the room itself writes the flag, so that a save made anywhere else leaves the purchases alone.
    const auto hasItem = [](const TamagochiActionPoint* point) { return point && point->m_item; };
    // An incomplete room never replaces the saved one. If one of the three points could not be
    // built, the sizes differ and the flag keeps its earlier value.
    if (!m_activeBoard || !m_itemsCreated || m_actionPoints.size() != CatCareState::kPointsCount ||
        !std::ranges::all_of(m_actionPoints, hasItem)) {
        return;
    }
    Profile().SetFlag("activ_tamagochi", GetSerializationStr());
    Profile().Save(true);
}
