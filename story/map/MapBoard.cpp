/*
 * Sets up the story map and drives it frame by frame. OnCreate makes the board known to the app
 * and loads the active scene. SetBoardActive resets what belongs to one visit, refreshes the
 * optional icons and runs Init, then either hides the HUD for a scene opening or, after a load,
 * schedules the automatic dialogs. Update carries the scene, the HUD, input and the story, and
 * does nothing until the board is active and the HUD's rest positions are known.
 */
#include "story/map/MapBoard.h"

#include "online/tournament/TournamentController.h"

#include "core/app/GameApp.h"
#include "core/board/LoadingBoard.h"
#include "core/profile/User.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/templates/Fields.h"
#include "engine/ui/ScrollView.h"
#include "story/book/InvestigationBookSettings.h"
#include "story/cat/TamagochiCatBoard.h"
#include "story/map/InvestigationProgressInfo.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "table/level/LevelChoice.h"

namespace {

constexpr float kIgnoreTimeAfterActivation = 1;
constexpr int kFramesBetweenHudRefreshes = 30;
// Shorter than kIgnoreTimeAfterActivation, so the automatic dialogs come while the map is still
// ignoring input and the player has not yet tapped elsewhere.
constexpr float kAutomaticDialogsDelay = 0.6f;
/// The background has not settled before.
constexpr int kFirstFrameToBlur = 3;

}  // namespace

ENGINE_COMPONENT(MapBoard);

void MapBoard::Describe(engine::Fields<MapBoard>& fields) {
    fields.Inherit<BaseBoard>()
        .Add("backCamera", &MapBoard::m_backCamera)
        .Add("backLayer", &MapBoard::m_backLayer)
        .Add("afterBackLayer", &MapBoard::m_afterBackLayer)
        .Add("hudLayer", &MapBoard::m_hudLayer)
        .Add("gameBoardHudLayer", &MapBoard::m_gameBoardHudLayer)
        .Add("backScrollRoot", &MapBoard::m_backScrollRoot)
        .Add("actionPointsPrefferedBoundsLeftUp", &MapBoard::m_actionPointsPrefferedBoundsLeftUp)
        .Add("actionPointsPrefferedBoundsRightUp", &MapBoard::m_actionPointsPrefferedBoundsRightUp)
        .Add("actionPointsPrefferedBoundsLeftDown", &MapBoard::m_actionPointsPrefferedBoundsLeftDown)
        .Add("actionPointsPrefferedBoundsRightDown", &MapBoard::m_actionPointsPrefferedBoundsRightDown)
        .Add("scenePresentationDummy", &MapBoard::m_scenePresentationDummy)
        .Add("personsInDialogDummy", &MapBoard::m_personsInDialogDummy)
        .Add("bubbleInDialogDummy", &MapBoard::m_bubbleInDialogDummy)
        .Add("afterBackDownDummy", &MapBoard::m_afterBackDownDummy)
        .Add("interviewDummy", &MapBoard::m_interviewDummy)
        .Add("buttonPlayDummyPosObj", &MapBoard::m_buttonPlayDummyPosObj)
        .Add("buttonPlay", &MapBoard::m_buttonPlay)
        .Add("buttonHearts", &MapBoard::m_buttonHearts)
        .Add("heartsUnlimitedSign", &MapBoard::m_heartsUnlimitedSign)
        .Add("optionalButtonsContainerLeft", &MapBoard::m_optionalButtonsContainerLeft)
        .Add("optionalButtonsContainerRight", &MapBoard::m_optionalButtonsContainerRight)
        .Add("optionsBack", &MapBoard::m_optionsBack)
        .Add("buttonOptions", &MapBoard::m_buttonOptions)
        .Add("buttonSound", &MapBoard::m_buttonSound)
        .Add("buttonMusic", &MapBoard::m_buttonMusic)
        .Add("buttonLang", &MapBoard::m_buttonLang)
        .Add("buttonTamagochiMode", &MapBoard::m_buttonTamagochiMode)
        .Add("appVersionTextLabel", &MapBoard::m_appVersionTextLabel)
        .Add("backScrollGraphicRaycaster", &MapBoard::m_backScrollGraphicRaycaster)
        .Add("buttonSkipDialog", &MapBoard::m_buttonSkipDialog)
        .Add("investigationProgressObj", &MapBoard::m_investigationProgressObj)
        .Add("investigationProgressInfo", &MapBoard::m_investigationProgressInfo)
        .Add("loadLevelButton", &MapBoard::m_loadLevelButton)
        .Add("loadSceneButton", &MapBoard::m_loadSceneButton)
        .Add("storyModeButton", &MapBoard::m_storyModeButton)
        .Add("passSceneButton", &MapBoard::m_passSceneButton)
        .Add("resetProgressButton", &MapBoard::m_resetProgressButton)
        .Add("addCoinsAndBoostersButton", &MapBoard::m_addCoinsAndBoostersButton);
}

void MapBoard::OnCreate() {
    // BorrowedPlayButton and EndChapterDialog, among others, find the map through this pointer, so
    // it is set before the scene loads.
    App().m_mapBoard = this;
    if (App().m_loadingBoard) App().m_loadingBoard->SetBoardUnactive();
    // A star that was in flight went with the last scene.
    Profile().m_flyStarsCount = 0;
    if (App().m_tournamentController) App().m_tournamentController->WasLoadedScene();
    InitButtons();
    LoadActiveScene();
    // Layers already in the list stay; these two are added behind them.
    m_layersToBlockRaycast.insert(m_layersToBlockRaycast.end(), {m_hudLayer, m_gameBoardHudLayer});
}

void MapBoard::InitCamera() {
    App().ApplayCameraSettings(m_backCamera);
}

void MapBoard::Init() {
    BaseInitAction(m_backCamera);
    BaseBoard::Init();
    UpdateSoundMusicButtonsBtn(*m_buttonSound, *m_buttonMusic);
    UpdateInvestigationProgressText();
    App().HideTransferScreen(true);
}

// Serves later activations as well as the one after a load; firstSceneAfterLoad marks the steps
// that belong to the load alone.
void MapBoard::SetBoardActive(float fadeUnfadeDelay, bool firstSceneAfterLoad) {
    m_collectedStarsInARowCount = 0;
    // Left set by a level that was started, it would keep the play button and the points away
    // after dialogs close.
    m_noNeedShowPlayAndAPOnCloseDialog = false;
    App().CreateOfferIfNeed();
    m_buttonTamagochiMode->SetActive(CommonFunctions::IsTamagochiModeAvailable());
    CreateOfferButtonIfNeed();
    CreateRoulettButtonIfNeed();
    CreateTournamentButtonIfNeed();
    m_buttonStars->SetActive(Globals::gStarsGameMode);
    m_buttonPlay->SetActive(Globals::gStarsGameMode);
    SetPlayButtonTextAndWidth(false, false);

    m_wasGlobalFadeUnfade = false;
    m_optionShown = false;
    // Update stops early while this is set, so the map would have no input and no story if it were
    // left on.
    Globals::gInTamagochiMode = false;
    SetIgnoreMouseInputTime(kIgnoreTimeAfterActivation);
    BaseBoard::SetBoardActive(fadeUnfadeDelay, firstSceneAfterLoad);
    Globals::gLoadLevelByFileOpenDilog = Globals::gLoadInvestigationByFileOpenDilog = -1;
    m_bookSettings = CommonFunctions::GetInvestigationBookSettings(Profile().GetActiveInvestigationId());

    if (firstSceneAfterLoad) {
        m_dialogsLayerFadeImageObj->Get<engine::Graphic>()->SetColor(engine::Color::Gray(1, 0));
        m_dialogsLayerFadeImageObj->SetActive(false);
    }
    Init();
    ForgetActiveActionPoint();
    UpdateHudTexts(false);
    // Waits for the same delay that the base was given above, so the callback comes as that fade
    // ends.
    After(fadeUnfadeDelay, [this] { GlobalFadeUnfadeFinished(); });
    if (IsSceneOpeningDue()) {
        // The first argument asks for an immediate change; the rest hide the coins and options,
        // the hearts, the play button and the optional icons. The automatic dialogs are not
        // scheduled in this case, even after a load.
        HideHud(false, true, true, true, true);
    } else if (firstSceneAfterLoad) {
        After(kAutomaticDialogsDelay, [this] { CreateNeededDialogsIfNeed(); });
    }
}

void MapBoard::Update() {
    if (!m_activeBoard || m_hudElementInitialPositions.IsEmpty()) return;
    // Stands before the check for the cat's mode, so a scene that is present is updated there too.
    // The rest of the frame, from the base's update to the offer icon, is skipped in that mode.
    if (m_activeInvestigation) m_activeInvestigation->UpdateFromBoard();
    if (Globals::gInTamagochiMode) return;
    BaseBoard::Update();
    // Counted up before the test, so refreshes fall on counts 30, 60 and so on; at 60 frames a
    // second that is twice a second.
    if (++m_updatesCntAfterLoadingScene % kFramesBetweenHudRefreshes == 0) UpdateHudTexts(false);
    UpdateMouseInput();
    UpdateKeyboardInput();
    CloseOptionsOnClickElsewhere();
    UpdateDelayedButtonPress();
    UpdateStory();
    UpdateOfferIcon();
}

void MapBoard::LateUpdate() {
    // Asked for in every such frame, so MakeBluredBackScreenIfNeed has to decide by itself whether
    // there is work.
    if (m_activeBoard && m_updateCnt >= kFirstFrameToBlur) MakeBluredBackScreenIfNeed(*m_backCamera, true);
}
