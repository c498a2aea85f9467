/*
 * Runs the story of a scene as a chain of steps that take the screen in turn. When the fade ends,
 * a pending win goes first, then the title card, then the opening talk, and after them the gift or
 * the end of the chapter. UpdateStory watches for the end of a card or talk, and the method that
 * ends it starts the next step or gives the HUD back. Marks in the profile keep an opening that
 * was begun from starting again. Once all points are completed, the map reloads with the next
 * scene.
 */
#include "core/app/GameApp.h"
#include "core/audio/MusicManager.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "online/analytics/AnalyticsRealization.h"
#include "story/map/MapBoard.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "story/talk/PersonsDialog.h"
#include "story/talk/ScenePresentation.h"

namespace {

// Each holds the mark of the last opening of its kind that was begun.
constexpr std::string_view kTitleCardFlag = "scene_presentation";
constexpr std::string_view kOpeningTalkFlag = "scene_dlg";

constexpr int kNoText = -1;
constexpr engine::Vec2 kTitleCardStart{0, -400};
constexpr float kBlurDelay = 0.5f;
constexpr float kHudReturnDelay = 0.35f;
constexpr float kPersonsReturnDelay = 0.7f;
constexpr float kFirstPointTutorialAfterTalk = 0.5f;
constexpr float kFirstPointTutorialInputMargin = 0.1f;

std::string TitleCardMark(const InvestigationSceneSettings& scene) {
    return scene.GetObject().Name() + "_presentation";
}

// Scene "scene_00" with talk "scene_00_dialog_01" gives "scene_00scene_00_dialog_01", the form
// that IsTutorialStep compares with. The scene must have an opening talk.
std::string OpeningTalkMark(const InvestigationSceneSettings& scene) {
    return scene.GetObject().Name() + scene.m_dialogInfoOnStartScene->GetObject().Name();
}

bool IsTutorialStep(std::string_view openingMark) {
    return Profile().GetActiveInvestigationId() == 1 &&
           (openingMark == "scene_00scene_00_dialog_01" || openingMark == "scene_01scene_01_dialog_01");
}

/// The circus parade is played by the background, which has to stay sharp.
bool IsCircusOpening(const PersonsDialogInfo& talk) {
    return Profile().GetActiveInvestigationId() == 3 && talk.GetObject().Name() == "scene_02_dialog_01";
}

}  // namespace

void MapBoard::GlobalFadeUnfadeFinished() {
    // An inactive board leaves before the exchange, so its first fade is not used up. Later fades
    // of the same board do nothing.
    if (!m_activeBoard || std::exchange(m_wasGlobalFadeUnfade, true)) return;
    const bool isFirstOfRun = std::exchange(Globals::gMapBoardFirstStartCount, false);
    if (ApplayLevelWinIfNeed(isFirstOfRun)) return;
    if (CheckIfNeedScenePresentationOnStartScene() || CheckIfNeedPersonsDialogOnStartScene()) return;
    // Whatever began above looks for the gift when it ends, so that the two never share the screen.
    CreateEndChapterDialogOrGiftDialogIfNeed();
}

void MapBoard::UpdateStory() {
    // Counts the time since the last card and stays at zero while one is up.
    m_timeWithoutScenePresentation = m_scenePresentation ? 0 : m_timeWithoutScenePresentation + engine::Time().Delta();
    // The card is checked before the talk because ending it may start the opening talk.
    if (m_scenePresentation && m_scenePresentation->IsComplete()) EndScenePresentation();
    if (m_activePersonsDialog && m_activePersonsDialog->IsFinished()) EndConversation();
}

void MapBoard::UpdateMouseInput() {
    if (!engine::Input().WasPressed() || IsInputIgnored() || App().GetDialogsCount() > 0) return;
    if (m_activePersonsDialog) m_activePersonsDialog->WasMouseClick();
    if (m_scenePresentation) m_scenePresentation->WasMouseClick();
    // A button that waits may open a dialog, and a level that is starting has the screen already.
    if (!IsPressWaiting() && !m_noNeedShowPlayAndAPOnCloseDialog) CheckClickOnActionPoint();
}

// Asks without starting anything, so it can be used to hold other things back while an opening is
// still to come.
bool MapBoard::IsSceneOpeningDue() const {
    return IsShouldStartScenePresentationStartScene() || IsShouldStartPersonDialogOnStartScene();
}

bool MapBoard::IsShouldStartScenePresentationStartScene() const {
    const InvestigationSceneSettings* scene = m_activeInvestigation;
    // A card needs both texts; either of them at -1 means that the scene has none.
    return scene && scene->m_presentationTextId != kNoText && scene->m_presentationTimeId != kNoText &&
           Profile().GetFlag(kTitleCardFlag) != TitleCardMark(*scene);
}

bool MapBoard::CheckIfNeedScenePresentationOnStartScene() {
    if (!IsShouldStartScenePresentationStartScene()) return false;
    const InvestigationSceneSettings& scene = *m_activeInvestigation;
    HideHudAndActionPointsBeforeDialog(false);
    StartScenePresentation(scene.m_presentationTextId, scene.m_presentationTimeId, false, 0);
    // Recorded as soon as the card begins, so leaving the map halfway does not bring it back.
    Profile().SetFlag(kTitleCardFlag, TitleCardMark(scene));
    return true;
}

// A card that comes from a talk takes its text from the scene and ignores textId, while timeId is
// used in both cases. Music set to DEFAULT leaves the current track playing.
void MapBoard::StartScenePresentation(int textId, int timeId, bool fromPersonsDialog, float showDelay) {
    const InvestigationSceneSettings* scene = m_activeInvestigation;
    if (!myassert(scene)) return;
    MusicManager* music = MusicManager::Instance();
    if (music && scene->m_musicOnStartScene != MusicTrack::DEFAULT) music->StartMusic(scene->m_musicOnStartScene);
    // A card that is still up is reported and removed, so that two do not overlap.
    if (!myassert(!m_scenePresentation)) m_scenePresentation->GetObject().Destroy();

    engine::Object& card = engine::Instantiate("Prefabs/scene_presentation", m_scenePresentationDummy);
    card.SetLocalPosition(kTitleCardStart);
    m_scenePresentation = card.Get<ScenePresentation>();
    if (!myassert(m_scenePresentation)) return;
    m_scenePresentation->Init(fromPersonsDialog ? scene->m_presentationTextId : textId, timeId, fromPersonsDialog,
                              showDelay);
}

void MapBoard::EndScenePresentation() {
    // Cleared first, so that UpdateStory does not end the same card again. A card from a talk
    // leaves the HUD to that talk; otherwise the opening talk follows, or the HUD returns if there
    // is none.
    ScenePresentation* card = std::exchange(m_scenePresentation, nullptr);
    card->HideAndDelete();
    if (card->m_fromPresonsDialog || CheckIfNeedPersonsDialogOnStartScene()) return;
    CreateEndChapterDialogOrGiftDialogIfNeed();
    ShowHudAndActionPointsAfterDialog(0);
}

bool MapBoard::IsShouldStartPersonDialogOnStartScene() const {
    const InvestigationSceneSettings* scene = m_activeInvestigation;
    return scene && scene->m_dialogInfoOnStartScene && Profile().GetFlag(kOpeningTalkFlag) != OpeningTalkMark(*scene);
}

bool MapBoard::CheckIfNeedPersonsDialogOnStartScene() {
    if (!IsShouldStartPersonDialogOnStartScene()) {
        // With no talk left to open the scene, this is the moment to see whether its points are
        // all done. The result stays false even if a transfer begins, since it speaks of the talk
        // alone.
        CheckIfNeedTransfertToNextScene();
        return false;
    }
    const std::string mark = OpeningTalkMark(*m_activeInvestigation);
    if (IsTutorialStep(mark)) AnalyticsRealization::NextTutorialStep();
    StartPersonsDialog(*m_activeInvestigation->m_dialogInfoOnStartScene);
    HideHudAndActionPointsBeforeDialog(false);
    Profile().SetFlag(kOpeningTalkFlag, mark);
    return true;
}

void MapBoard::StartPersonsDialog(const PersonsDialogInfo& dialogInfo) {
    LockScrollBack();
    BaseBoard::StartPersonsDialog(dialogInfo);
    if (!IsCircusOpening(dialogInfo)) {
        After(kBlurDelay, [this] {
            // The talk may be over within this half second, and a blur set then would have nobody
            // to remove it.
            if (m_activePersonsDialog) SmoothEnableBlurBack();
        });
    }
    SetSkipButtonShown(true);
}

void MapBoard::EndConversation() {
    // Must come before RemovePersonsDialog, which looks for the end-of-chapter dialog to decide
    // whether the HUD returns.
    CreateEndChapterDialogOrGiftDialogIfNeed();
    RemovePersonsDialog();
    CheckIfNeedStartFirstApTutorial(kFirstPointTutorialAfterTalk);
}

void MapBoard::RemovePersonsDialog() {
    UnlockScrollBack();
    if (const auto talk = std::exchange(m_activePersonsDialog, nullptr)) talk->HideDialog();
    SmoothDisableBlurBack();
    // Taking the string also empties it, so the animation plays after one talk and not after the
    // next as well.
    MakeActionPointAnimAction(std::exchange(m_backAnimAferDialog, {}));
    // The end-of-chapter dialog has the screen now, so the HUD and the points stay away.
    if (App().GetDialog(DialogTypes::END_CHAPTER_DIALOG)) return SetSkipButtonShown(false);
    After(kHudReturnDelay, [this] {
        ShowHudAndActionPointsAfterDialog(kPersonsReturnDelay);
        MoveBackToTheCenteredAPPositions(true);
    });
}

bool MapBoard::CheckIfNeedTransfertToNextScene() {
    // A load that is already running must stop this, or the profile would advance a second scene.
    if (m_comingSoonScene || !m_activeInvestigation || !App().LoadingScene().empty()) return false;
    if (IsChapterFull() || m_giftUnderWay || !m_activeInvestigation->IsAllActionPointsCompleted()) return false;
    // Comes before the load, because the new map reads the active scene from the profile.
    Profile().EnableNextScene(m_activeInvestigation->m_clearCollectedItemsOnTransferToNextScene);
    App().StartLoadScene("map", true);
    return true;
}

void MapBoard::ResetProgress() {
    App().ResetProgress();
    App().StartLoadScene("map", true);
}

void MapBoard::CheckIfNeedStartFirstApTutorial(float delay) {
    const User& profile = Profile();
    if (profile.GetActiveInvestigationId() != 1 || profile.GetActiveSceneId() != 1) return;
    // A pending win or opening comes first; the tutorial is checked again when a talk ends.
    if (profile.GetIntFlag("level_win") != 0 || IsSceneOpeningDue()) return;
    std::string_view marker;
    if (profile.GetLinearLevel() == 1) {
        marker = "map_first_ap";
    } else if (Globals::gStarsGameMode && profile.GetLinearLevel() == 2 && profile.m_stars == 1) {
        marker = "map_first_ap_stars_mode";
    } else {
        return;
    }
    // Input stays off for 0.1 seconds past the delay, so a delay of 0.5 blocks taps until 0.6 and
    // none gets in ahead of the dialog.
    SetIgnoreMouseInputTime(delay + kFirstPointTutorialInputMargin);
    // The marker can be captured as a view because it points at a string literal.
    After(delay, [this, marker] {
        // Whatever came up meanwhile has the screen, and will call again when it is done.
        if (App().GetDialog(DialogTypes::TUTORIAL_DIALOG) || m_activePersonsDialog || !m_activeBoard) return;
        App().CreateTutorialDialog(marker, -1);
    });
}
