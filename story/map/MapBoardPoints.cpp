/*
 * Lets the player pay stars for a point of the scene and carries out what follows. A tap finds the
 * point, a star flies to it, and on arrival the profile loses the stars and records the win.
 * ApplayLevelWinIfNeed then takes that win out of the profile, updates and saves the scene, plays
 * the background animation and starts the talk. The map also calls it when its opening fade ends,
 * so a win that was left pending is applied there. Input is ignored for set spans along the way,
 * so that no second tap cuts in.
 */
#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Motion.h"
#include "core/util/Particles.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "online/analytics/AnalyticsRealization.h"
#include "story/map/MapBoard.h"
#include "story/map/StarFlight.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "story/talk/PersonsDialogInfo.h"

using engine::Object;
using engine::Tween;
using engine::Vec2;

namespace {

constexpr float kBubbleTime = 0.25f;
constexpr float kBubbleDelay = 0.01f;

constexpr float kPressScale = 0.8f;
constexpr float kPressTime = 0.15f;
constexpr float kIgnoreTimeAfterTap = 1;
constexpr float kRefusalDelay = 0.25f;

constexpr float kPayDelay = 0.1f;

constexpr float kRefreshDelay = 0.1f;
constexpr float kTalkDelay = 0.51f;
constexpr float kTalkDelayAfterAnimation = 1.51f;
// Longer than the longer talk delay of 1.51, so taps stay blocked until the talk has begun.
constexpr float kIgnoreTimeBeforeTalk = 2.2f;

constexpr int kPointsToSaveUpFor = 2;
constexpr int kEstimateWithoutScene = 4;

// Colliders without an ActionPoint are passed over, so something lying above a point does not hide
// it. Null means that there is no point here.
ActionPoint* PointAt(Vec2 position) {
    for (const engine::BoxCollider* hit : engine::RaycastAll(position, {0, 1}, 1, "BackLayer")) {
        if (auto* point = hit->GetObject().Get<ActionPoint>()) return point;
    }
    return nullptr;
}

void PlayPress(Object& point) {
    // Read before the tweens start, since both goals come from it: a scale of 1 goes to 0.8 in
    // 0.15 seconds and is back at 1 after 0.3.
    const Vec2 scale = point.LocalScale();
    Tween(point).ScaleTo(scale * kPressScale, kPressTime);
    Tween(point).ScaleTo(scale, kPressTime).Delay(kPressTime);
}

}  // namespace

void MapBoard::HideActionPoints(bool smooth, bool hidePlayButton) {
    // The board may have no scene, while the bubble and the play button are still to be hidden.
    if (m_activeInvestigation) {
        m_activeInvestigation->HideActionPointsBeforeDialog(smooth);
        m_activeInvestigation->HidePersonsOnStartDialog();
    }
    ScaleComingSoonBubble(0, smooth);
    if (hidePlayButton) HidePlayButton(smooth);
}

void MapBoard::ShowActionPointsAndPersonsOnBack(float showPersonsDelay, float showActionPointsDelay) {
    if (!m_activeInvestigation) return;
    After(showActionPointsDelay, [this] {
        m_activeInvestigation->ShowActionPointsAfterDialog();
        // A background that is gliding to the points unlocks itself when it is there.
        if (!engine::IsTweening(*m_backRoot)) UnlockScrollBack();
    });
    After(showPersonsDelay, [this] { m_activeInvestigation->ShowPersonsOnBackAfterDialog(); });
    ScaleComingSoonBubble(1, true);
}

void MapBoard::ScaleComingSoonBubble(float scale, bool smooth) {
    if (!m_comingSoonBubble) return;
    // A tween left from an opposite call would go on pulling the bubble to its old goal.
    engine::CancelTweens(*m_comingSoonBubble);
    if (!smooth) return m_comingSoonBubble->SetLocalScale(scale);
    Tween(*m_comingSoonBubble).ScaleTo(scale, kBubbleTime).Delay(kBubbleDelay);
}

// Returns true once the tap has been taken for a point, even if the stars then turn out to be too
// few. Completed points, hidden points and points covered by the HUD do not take the tap.
bool MapBoard::CheckClickOnActionPoint() {
    const Vec2 pointer = engine::Input().PointerPosition();
    const ActionPoint* point = PointAt(pointer);
    if (!point || point->IsFullyCompleted() || m_activeInvestigation->m_actionPointsHided) return false;
    // A point that was dragged under the HUD must not take a star for a tap on a button.
    if (const Object* top = engine::Ui().HitTest(pointer); top && top->IsInside(*m_hudLayer)) return false;

    // One copy is held at a time, and it is kept across scene loads, so the previous one has to be
    // removed here by hand. The copy has no parent and is inactive: it outlives the map without
    // showing up in the next scene.
    ForgetActiveActionPoint();
    Object& copy = point->GetObject().Clone(nullptr);
    copy.SetActive(false);
    engine::Scene().KeepAcrossLoads(copy);
    Globals::gActiveActionPoint = copy.Get<ActionPoint>();

    PlayPress(point->GetObject());
    PlaySound("button_click");
    SetIgnoreMouseInputTime(kIgnoreTimeAfterTap);
    const Vec2 target =
        (point->m_interviewAp ? point->m_interviewFlyStarTarget : point->m_actionIconStar)->WorldPosition();
    // The uid, the cost and the target are taken now, so the delayed call does not need the point
    // itself.
    After(kPressTime, [this, uid = point->m_uid, cost = point->m_needStepsToComplete, target] {
        // Story mode makes the cost 0, which even a player without stars can pay.
        SpendStars(uid, Globals::gStoryMode ? 0 : cost, target);
    });
    return true;
}

void MapBoard::ForgetActiveActionPoint() {
    if (Globals::gActiveActionPoint) Globals::gActiveActionPoint->GetObject().DestroyNow();
}

// Having exactly the cost is enough: 2 stars pay for a cost of 2, while 1 star leads to the
// refusal dialog a quarter of a second later.
void MapBoard::SpendStars(int uid, int cost, Vec2 target) {
    if (Profile().m_stars < cost) {
        SetIgnoreMouseInputTime(kIgnoreTimeAfterTap);
        After(kRefusalDelay, [this] { OpenNotEnoughStarsDialog(); });
        return;
    }
    AnalyticsRealization::CustomEvent("spend_stars");
    const float flightTime = StartFlyStarToActionPoint(target);
    // Marks the stars as being in the air. They still count in m_stars until the delayed call
    // below takes them off.
    Profile().m_flyStarsCount = cost;
    // Input comes back 0.1 seconds after the payment: with a flight of 1 second the payment is at
    // 1.1 and taps count again from 1.2. A tap before the payment would be checked against stars
    // that are already promised.
    SetIgnoreMouseInputTime(flightTime + 2 * kPayDelay);
    // The stars and the point change in one frame, so a save has both or neither.
    After(flightTime + kPayDelay, [this, uid, cost] {
        PlaySound("ap_action");
        Profile().ChangeStarsCount(-cost, false);
        Profile().m_flyStarsCount = 0;
        Profile().InvestigationLevelWin(std::to_string(uid));
        ApplayLevelWinIfNeed(false);
    });
}

void MapBoard::OpenNotEnoughStarsDialog() {
    HideActionPoints(true, false);
    App().CreateNotEnoughtStarsDialog();
}

float MapBoard::StartFlyStarToActionPoint(Vec2 flyPos) {
    Object& icon = *m_buttonStars->Find("icon");
    // The counter's own star keeps its trail switched off; the copy takes it along.
    Object& trail = *icon.Find("trail");
    trail.SetActive(true);
    // The returned flight time is what SpendStars schedules the payment by.
    const float time = CommonFunctions::FlyStarCopyToPoint(icon, m_hudLayer, flyPos);
    trail.SetActive(false);
    return time;
}

// Returns true when a win was applied to a point of this scene, which tells the caller that the
// animation and the talk are now under way and no scene opening should start.
bool MapBoard::ApplayLevelWinIfNeed(bool playNewActionPointShowAnim) {
    const int uid = Profile().GetIntFlag("level_win");
    if (uid == 0) return false;
    // Cleared before anything else happens, so that the same win cannot be applied a second time.
    Profile().InvestigationLevelWin("");
    if (!myassert(!Profile().IsActionPointCompleted(uid), "a point is counted only once")) return false;

    const ActionPoint* point = m_activeInvestigation->GetActionPointByUid(uid, true);
    const std::string backAnim = point ? point->m_backAnim : "";
    // Kept until the talk is over; RemovePersonsDialog plays it and empties it. A missing point
    // leaves it empty.
    m_backAnimAferDialog = point ? point->m_backAnimAfterDialog : "";
    const PersonsDialogInfo* talk =
        m_activeInvestigation->ApplayLevelWin(uid, backAnim, m_backAnimAferDialog, playNewActionPointShowAnim);
    // Saved before the animation and the talk, so leaving the map during them does not lose the
    // completed point.
    SaveActiveSceneState();
    // Nothing follows from a point that the scene does not have, so the scene goes on as if no win had been pending.
    if (!point) return false;

    MakeActionPointAnimAction(backAnim);
    SpawnItemAfterActionPointCompleted(*point, talk);
    SetIgnoreMouseInputTime(kIgnoreTimeBeforeTalk);
    return true;
}

void MapBoard::SpawnItemAfterActionPointCompleted(const ActionPoint& actionPoint,
                                                  const PersonsDialogInfo* dialogAfterItemEndFly) {
    After(kRefreshDelay, [this] {
        m_activeInvestigation->UpdateActionPointTexts();
        UpdateInvestigationProgressText(true);
    });
    // With a background animation the talk waits one second more, 1.51 instead of 0.51, to let the
    // animation be seen.
    const float delay = actionPoint.m_backAnim.empty() ? kTalkDelay : kTalkDelayAfterAnimation;
    After(delay, [this, talk = engine::Ref<const PersonsDialogInfo>(dialogAfterItemEndFly)] {
        // The story goes on after a point that has nothing to say, too.
        if (!talk) return EndConversation();
        StartPersonsDialog(*talk);
        HideHudAndActionPointsBeforeDialog(true);
    });
}

void MapBoard::InitStarsCountForCompleteNAP() {
    // The estimate covers the next two points of the scene, or is a fixed 4 if there is no scene
    // to ask.
    m_neededEstimateStarsCountForCompleteNAP =
        myassert(m_activeInvestigation) ? m_activeInvestigation->GetStarsCountForCompleteAP(kPointsToSaveUpFor)
                                        : kEstimateWithoutScene;
}
