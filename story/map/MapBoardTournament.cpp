/*
 * Puts the tournament icon on the map, removes it when the controller says so, opens the dialogs
 * behind it and shows a won star arriving at it. The controller keeps its own list of buttons,
 * while m_tournamentIconInfo is the board's link to its icon. Creation, the results dialog and the
 * star all depend on that link, so it has to be cleared as soon as the icon starts to leave.
 */
#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "online/tournament/Tournament.h"
#include "online/tournament/TournamentController.h"
#include "online/tournament/TournamentIconInfo.h"
#include "story/map/MapBoard.h"

namespace {

constexpr float kIconLeaveTime = 0.5f;
constexpr float kStarReachesIconDelay = 2.5f;
constexpr float kPlaceShowDelay = 1.5f;
/// How to enter, for a player who has not scored yet.
constexpr int kEnterTournamentText = 681;

}  // namespace

void MapBoard::CreateTournamentButtonIfNeed() {
    TournamentController* controller = App().m_tournamentController.Get();
    // A board holds one icon at a time, so repeated calls are harmless while it is there.
    if (!controller || m_tournamentIconInfo) return;
    const std::vector<std::string> prefabs = controller->GetButtonsPrefabToCreate();
    if (prefabs.empty() || !myassert(prefabs.size() == 1)) return;

    engine::Object& icon = engine::Instantiate(prefabs.front(), m_optionalButtonsContainerRight.Get());
    icon.SetLocalScale(engine::Vec2(1));
    icon.SetLocalPosition(engine::Vec2(0));
    // Registered before UpdateTournamentButtons, so that the update reaches the new icon too.
    controller->AddTournamentButton(icon);
    m_tournamentIconInfo = icon.Get<TournamentIconInfo>();
    BindButton(&icon);
    controller->UpdateTournamentButtons();
}

void MapBoard::InitTournamentIcons() {
    CreateTournamentButtonIfNeed();
}

void MapBoard::CheckNeedRemoveTournamentIcons() {
    TournamentController* controller = App().m_tournamentController.Get();
    if (!controller) return;
    for (engine::Object* icon : controller->GetButtonsToRemove()) {
        // The icon lives on for half a second while it shrinks. Dropping the link now keeps the
        // board from using it in that time and lets a new icon be created.
        if (m_tournamentIconInfo && &m_tournamentIconInfo->GetObject() == icon) m_tournamentIconInfo = nullptr;
        controller->RemoveTournamentButton(*icon);
        engine::Tween(*icon).ScaleTo(0, kIconLeaveTime).OnComplete([icon] { icon->Destroy(); });
    }
}

// Opens the dialog unasked once the daily tournament has run out of time, and returns whether it
// did. A tournament with time left, a missing icon or a busy screen gives false.
bool MapBoard::CreateTournamentDialogIfNeed() {
    const TournamentController* controller = App().m_tournamentController.Get();
    const Tournament* tournament = controller ? controller->GetTournamentByType(TournamentType::Daily) : nullptr;
    // In the coming-soon scene a full chapter does not hold the dialog back.
    const bool chapterOpen = m_comingSoonScene || !IsChapterFull();
    // A scene opening that is due but has not begun counts as a busy screen too, otherwise the
    // dialog would get in ahead of it.
    const bool screenFree = m_activeBoard && App().GetDialogsCount() == 0 && !IsInputIgnored() &&
                            !m_activePersonsDialog && !m_scenePresentation && !IsSceneOpeningDue();
    if (!chapterOpen || !screenFree || !m_tournamentIconInfo || !tournament ||
        tournament->GetTournamentTimeLeft() > 0) {
        return false;
    }
    App().CreateTournamentDialog("");
    return true;
}

void MapBoard::TournamentIconPressed() {
    const TournamentController* controller = App().m_tournamentController.Get();
    const Tournament* tournament = controller ? controller->GetTournamentByType(TournamentType::Daily) : nullptr;
    if (!myassert(tournament)) return;
    PlaySound("button_click");
    // A player without a score sees how to enter, with the points left in place. Any positive
    // score leads on to the tournament, by way of the name dialog if that has not been shown.
    if (tournament->GetMainTournamentData().scores <= 0) {
        App().CreateTutorialDialog("", kEnterTournamentText);
        return;
    }
    HideActionPoints(true, false);
    if (controller->CheckWasShownChangeNameDialog()) {
        App().CreateTournamentDialog("");
    } else {
        App().CreateEnterNameDialog(true);
    }
}

void MapBoard::FlyStarToTournamentIconIfNeed() {
    if (!m_tournamentIconInfo || !Globals::gNeedFlyStarTotournamentIcon) return;
    TournamentIconInfo& icon = *m_tournamentIconInfo;
    // The icon does not update itself until the star has arrived and its animation has had time to
    // play, 2.5 + 1.5 = 4 seconds in all. SetNumber then brings the new value.
    icon.EnableUpdate = false;
    // Both timers belong to the icon and not to the board, since what they touch is the icon.
    engine::After(icon.GetObject(), kStarReachesIconDelay, [&icon] {
        Globals::gNeedFlyStarTotournamentIcon = false;
        if (auto* animator = icon.GetObject().Get<engine::Animator>()) animator->SetTrigger("fly_star");
        engine::After(icon.GetObject(), kPlaceShowDelay, [&icon] {
            icon.EnableUpdate = true;
            icon.SetNumber(true);
        });
    });
}
