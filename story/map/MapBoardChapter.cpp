/*
 * Rewards a completed chapter: either the end card of the case opens, or a gift box flies from the
 * progress panel to the centre and opens the gift dialog on arrival. Tournament gifts start
 * elsewhere but share the last leg, FlyGiftToCenter. m_giftUnderWay is raised when a chapter gift
 * is started and lowered in ChapterGiftDialogClosed, so repeated checks in between start nothing.
 */
#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Motion.h"
#include "engine/resources/Resources.h"
#include "story/book/InvestigationBookSettings.h"
#include "story/map/MapBoard.h"

using engine::Ease;
using engine::Object;
using engine::Tween;

namespace {

constexpr std::string_view kGiftOnPanel = "gift_box";
// Any value not above 0 makes FlyGiftToCenter treat the box as an ordinary gift.
constexpr int kNoPlace = -1;

constexpr float kGiftDelay = 1.3f;
constexpr float kIgnoreTimeForFlight = 2;
constexpr float kCurveAngle = 90;
constexpr float kCurveShare = 0.35f;
constexpr float kFlightTime = 1.1f;
constexpr float kScaleOnPanel = 0.3f;
constexpr float kTournamentGiftScale = 1.4f;
constexpr float kGrowTime = 0.9f;
constexpr float kGrowDelay = 0.2f;
constexpr float kNextGiftGrowTime = 0.5f;

}  // namespace

// Missing book settings count as not full, so callers that got true may dereference
// m_bookSettings.
bool MapBoard::IsChapterFull() const {
    // Once the next scene is loading, the profile no longer speaks of this one.
    if (m_comingSoonScene || !m_bookSettings || !App().LoadingScene().empty()) return false;
    return Profile().GetActiveChapterProgress(*m_bookSettings) >= 1;
}

void MapBoard::CreateEndChapterDialogOrGiftDialogIfNeed() {
    if (!IsChapterFull() || m_giftUnderWay) return;
    // The flag is compared with the active case, so a card shown for case 2 doesn't hold back the
    // one for case 3.
    const bool cardWasShown = Profile().GetIntFlag("last_chapter_dlg_id") == Profile().GetActiveInvestigationId();
    // Once shown, the card is not shown again: so not at the end of the scenes written so far, but of the case.
    const bool endsCase = m_bookSettings->IsLastSceneInInvestigation() && m_bookSettings->IsWrittenToTheEnd();
    if (endsCase && !cardWasShown) {
        App().CreateEndChapterDialog();
    } else {
        StartFlyGiftFromHudToCenter(kGiftDelay);
    }
}

void MapBoard::StartFlyGiftFromHudToCenter(float delay) {
    // Set before the wait, not at take-off; otherwise a second check during the 1.3 seconds would
    // queue another gift.
    m_giftUnderWay = true;
    After(delay, [this] {
        Object& onPanel = *m_investigationProgressObj->Find(kGiftOnPanel);
        onPanel.SetActive(false);
        Object& gift = engine::Instantiate("Prefabs/gift_box", m_dialogsLayer);
        // The copy has a different parent from the box on the panel, so the place is carried over
        // in world coordinates.
        gift.SetWorldPosition(onPanel.WorldPosition());
        gift.SetLocalScale(kScaleOnPanel);
        FlyGiftToCenter(gift, kNoPlace);
    });
}

void MapBoard::StartFlyTournamentGiftToCenter(Object& giftBox, float delay, int tournamentPlace) {
    // Input stays off past the landing: with a delay of 0.5 it is ignored for 2.5 seconds, while
    // the flight ends at 1.6.
    SetIgnoreMouseInputTime(delay + kIgnoreTimeForFlight);
    // Held through a Ref and tested after the wait, because the box may be gone by then.
    After(delay, [this, gift = engine::Ref<Object>(&giftBox), tournamentPlace] {
        if (!gift) return;
        gift->SetParent(m_dialogsLayer, engine::Keep::World);
        FlyGiftToCenter(*gift, tournamentPlace);
    });
}

void MapBoard::FlyGiftToCenter(Object& gift, int tournamentPlace) {
    HidePlayButton(true);
    // The curve is built from local positions, so the gift must already be under m_dialogsLayer;
    // both callers see to that.
    const engine::BezierPath path = CommonFunctions::BuildFlyCurve(
        gift.LocalPosition(), m_giftBoxFlyPosition->LocalPosition(), kCurveAngle, kCurveShare, 2);
    const float scale = tournamentPlace > 0 ? kTournamentGiftScale : 1;
    // Growth ends together with the flight: 0.2 of delay plus 0.9 of growing makes 1.1 seconds.
    Tween(gift).ScaleTo(scale, kGrowTime).Delay(kGrowDelay).Ease(Ease::OutQuart);
    // The callback holds a plain reference, so the gift has to live until the flight is over.
    Tween(gift).MoveLocalAlong(path, kFlightTime).Ease(Ease::OutCubic).OnComplete([&gift, tournamentPlace] {
        App().CreateChapterGiftBoxDialog(gift, tournamentPlace);
    });
}

void MapBoard::ChapterGiftDialogClosed() {
    m_giftUnderWay = false;
    if (!m_comingSoonScene) {
        Object& onPanel = *m_investigationProgressObj->Find(kGiftOnPanel);
        onPanel.SetActive(true);
        onPanel.SetLocalScale(0);
        Tween(onPanel).ScaleTo(1, kNextGiftGrowTime);
    }
    Profile().SetFlag("completed_ap_count", "");
    UpdateInvestigationProgressText(true);
    // On to the next scene; if this one has points left, the play button has to come back for them.
    ShowHudAndActionPointsAfterDialog(0);
}
