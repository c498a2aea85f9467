/*
 * Picks the scene of the active investigation, creates it under the background root and restores
 * it from the profile. Where the written scenes end, it moves on to the next investigation or
 * shows the coming-soon scene. The rest of the code works on the loaded scene: it saves the state,
 * sets off background animations by name, and centres the scrolling background on the enabled
 * points. Scrolling is locked during a smooth move and during talks, and whoever ends these
 * unlocks it.
 */
#include <algorithm>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScrollView.h"
#include "story/book/InvestigationBookSettings.h"
#include "story/map/MapBoard.h"
#include "story/map/ScenePaths.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/InvestigationSceneSettings.h"

using engine::Object;
using engine::Vec2;

namespace {

constexpr float kCentringTime = 0.7f;
constexpr float kCentringDelay = 1;

std::string ActiveScenePath() {
    return ScenePath(Profile().GetActiveInvestigationId(), Profile().GetActiveSceneId());
}

bool HasActiveScene() {
    return engine::Resources().HasTemplate(ActiveScenePath());
}

bool HasNextInvestigation() {
    const int next = Profile().GetActiveInvestigationId() + 1;
    // The count alone is not enough: the first scene, number 0, must also have a template.
    return next <= Globals::gInvestigationsCount && engine::Resources().HasTemplate(ScenePath(next, 0));
}

/// Where the scenes written so far end, the player waits for the rest of the case rather than skip it, even once a
/// later case is out: a case is over only past the scenes that its book promises. A book that promises none ends
/// where its scenes do.
bool IsActiveInvestigationOver() {
    const InvestigationBookSettings* book =
        CommonFunctions::GetInvestigationBookSettings(Profile().GetActiveInvestigationId());
    // Scenes are numbered from 0, so in a book that promises 5 scenes number 4 is the last and
    // number 5 is past the end.
    return !book || Profile().GetActiveSceneId() >= book->m_scenesCount;
}

/// Whether `corner` is no further out than `marker`, along either axis of `outward`.
bool IsWithin(const Object& corner, const Object& marker, Vec2 outward) {
    // Multiplying by the outward signs makes a positive value mean too far out. For a left corner
    // at x -300 with its marker at -280, the difference of -20 times -1 gives 20, which is
    // outside.
    const Vec2 excess = (corner.WorldPosition() - marker.WorldPosition()) * outward;
    return excess.x <= 0 && excess.y <= 0;
}

/// A damaged save, or one from before the scene was rewritten, may lack a point that the story cannot go on without.
void ReopenLostPoints(InvestigationSceneSettings& scene) {
    bool wasLost = false;
    for (ActionPoint* point : scene.m_allActionPoints) {
        if (point->m_enabledOnScene || point->IsFullyCompleted()) continue;
        if (scene.IsAllPreviousActionPointsWasComplete(*point)) wasLost = point->m_enabledOnScene = true;
    }
    if (!myassert(!wasLost, "the save lacks an available point"))
        scene.InitSceneFromSaveStr(scene.GetSerializationString());
}

}  // namespace

void MapBoard::LoadActiveScene() {
    if (Globals::gInTamagochiMode) return;
    // The profile moves on when the active scene has no template, the case is over and the next
    // case can start. This changes the active ids, so the line below has to look for the scene
    // afresh.
    if (!HasActiveScene() && IsActiveInvestigationOver() && HasNextInvestigation()) Profile().EnableNextInvestigation();
    m_comingSoonScene = !HasActiveScene();
    const std::string path = m_comingSoonScene ? std::string(kComingSoonScenePath) : ActiveScenePath();

    Object& scene = engine::Instantiate(path, m_backRoot);
    // The name is the last part of the path, and the whole path if it has no slash. The marks that
    // record which openings were begun are built from it, so renaming a scene makes its openings
    // due again.
    scene.SetName(path.substr(path.rfind('/') + 1));
    if (m_comingSoonScene) m_comingSoonBubble = scene.FindBelow("coming_soon_bubble");
    // A broken template has been reported; an empty scene stands in for it.
    m_activeInvestigation = scene.GetOrAdd<InvestigationSceneSettings>();
    m_activeInvestigation->m_parentBoard = this;
    RestoreScene();
}

void MapBoard::RestoreScene() {
    InvestigationSceneSettings& scene = *m_activeInvestigation;
    // Asked before the points are set up, because a due opening decides whether they may show at
    // once.
    const bool openingIsDue = IsSceneOpeningDue();
    const bool isFirstStart = scene.InitActionPointsAfterLoad(!openingIsDue);
    // Comes before the persons are created and linked, as it may set up the points again.
    ReopenLostPoints(scene);
    scene.CreateInterviewBackIfNeed();
    scene.CreatePersonsOnScene(!isFirstStart);
    scene.LinkPersonsAndActionPoints();
    scene.UpdateActionPointTexts();
    // Stays at zero scale until ShowActionPointsAndPersonsOnBack brings it up after the opening.
    if (openingIsDue && m_comingSoonBubble) m_comingSoonBubble->SetLocalScale(0);

    // Puts the background straight into the state that earlier points left it in, without playing
    // the animations again.
    MakeActionPointAnimAction(Profile().GetFlag("back_anim"), true);
    SaveActiveSceneState();
    MoveBackToTheCenteredAPPositions(false);
}

std::vector<ActionPoint*> MapBoard::GetEnabledOnSceneActionPoints() const {
    if (!m_activeInvestigation) return {};
    return m_activeInvestigation->GetEnabledOnSceneActionPoints();
}

void MapBoard::SaveActiveSceneState() {
    Profile().SetFlag("active_scene_state", m_activeInvestigation->GetSerializationString());
}

void MapBoard::MakeActionPointAnimAction(std::string_view backAnim, bool inOneFrame) {
    if (backAnim.empty()) return;
    // Underscores separate the animations, so "door|open_lamp|off" gives "door|open" and
    // "lamp|off". Names inside the string therefore cannot contain an underscore themselves.
    for (const std::string& piece : Split(backAnim, '_')) MakeActionPointBackAnim(piece, inOneFrame);
}

// For "door|open" the object is "background/door" and the trigger is "open", or "open_oneframe"
// when it must happen at once. A malformed piece or an unknown trigger is reported and skipped,
// and the other pieces still run.
void MapBoard::MakeActionPointBackAnim(std::string_view objAndAnimName, bool inOneFrame) {
    const std::vector<std::string> pieces = Split(objAndAnimName, '|');
    if (!myassert(pieces.size() == 2 && m_activeInvestigation)) return;
    auto* animator = m_activeInvestigation->GetObject().Find<engine::Animator>("background/" + pieces[0]);
    const std::string trigger = inOneFrame ? pieces[1] + "_oneframe" : pieces[1];
    if (myassert(animator && animator->HasTrigger(trigger))) animator->SetTrigger(trigger);
}

void MapBoard::LockScrollBack() {
    if (!m_activeBoard) return;
    // Ends a glide from the last drag, so that it does not go on under the lock.
    m_backScrollGraphicRaycaster->StopMovement();
    m_backScrollGraphicRaycaster->SetEnabled(false);
}

void MapBoard::UnlockScrollBack() {
    if (m_activeBoard) m_backScrollGraphicRaycaster->SetEnabled(true);
}

void MapBoard::InitBackScrollRootSize() {
    m_backScrollRoot->SetSize(m_backLayer->Size());
}

// Returns whether the background was moved or began to move. A smooth call leaves it alone if
// every enabled point already lies within the preferred bounds.
bool MapBoard::MoveBackToTheCenteredAPPositions(bool smooth) {
    int count = 0;
    std::vector<ActionPoint*> points;
    const Vec2 centre = m_activeInvestigation->GetEnabledActionPointsCenter(count, points);
    if (count == 0 || (smooth && IsAllAppInPrefferedBounds(points))) return false;

    // Shifting the root by the negated centre brings that centre to the world's origin: with the
    // root at x 100 and the centre at 340, the root goes to -240.
    const Vec2 target = m_backRoot->WorldPosition() - centre;
    engine::CancelTweens(*m_backRoot);
    if (!smooth) {
        m_backRoot->SetWorldPosition(target);
        KeepBackOnScreen();
        return true;
    }
    // A drag would fight the tween. ShowActionPointsAndPersonsOnBack sees the tween and leaves the
    // unlocking to OnComplete.
    LockScrollBack();
    engine::Tween(*m_backRoot)
        .MoveTo(target, kCentringTime)
        .Delay(kCentringDelay)
        .Ease(engine::Ease::InOutSine)
        .OwnedBy(*this)
        .OnUpdate([this] { KeepBackOnScreen(); })
        .OnComplete([this] { UnlockScrollBack(); });
    return true;
}

void MapBoard::KeepBackOnScreen() {
    engine::ScrollView& view = *m_backScrollGraphicRaycaster;
    // A point near the border can ask for a position beyond the edge of the background. Clamping
    // to 0..1 on each update stops the move at the edge.
    view.SetNormalizedPosition(glm::clamp(view.NormalizedPosition(), Vec2(0), Vec2(1)));
}

bool MapBoard::IsAllAppInPrefferedBounds(const std::vector<ActionPoint*>& apList) const {
    return std::ranges::all_of(apList, [this](const ActionPoint* point) {
        return IsWithin(*point->m_leftUpCorner, *m_actionPointsPrefferedBoundsLeftUp, {-1, 1}) &&
               IsWithin(*point->m_leftDownCorner, *m_actionPointsPrefferedBoundsLeftDown, {-1, -1}) &&
               IsWithin(*point->m_rightUpCorner, *m_actionPointsPrefferedBoundsRightUp, {1, 1}) &&
               IsWithin(*point->m_rightDownCorner, *m_actionPointsPrefferedBoundsRightDown, {1, -1});
    });
}
