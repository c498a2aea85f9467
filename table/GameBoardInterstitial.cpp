/*
 * Counts levels without an ad and, once enough have gone by, runs a countdown on the board that
 * leads into a full-screen ad. The steps form a chain on the engine's tweens and callbacks: the
 * marker slides in, the number falls, the count is cleared, the marker leaves, and the ad's own
 * callback brings the reward dialog. The count lives in a profile flag, while the timers hang on
 * m_level.
 */
#include <cmath>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "engine/text/Label.h"
#include "online/ads/AdvertisingManager.h"
#include "table/GameBoard.h"
#include "table/tester/LevelTesterInfo.h"

using engine::Ease;

namespace {

constexpr std::string_view kLevelsWithoutAdFlag = "levels_without_ad";
constexpr int kFirstLevelWithInterstitial = 20;
// Levels between two ads: a newcomer to the story is spared a little longer.
constexpr int kLevelsPerAdInFirstInvestigation = 4;
constexpr int kLevelsPerAdLater = 3;

constexpr float kCountdownFrom = 3;
constexpr float kCountdownDelay = 0.6f;
constexpr float kCountdownTime = 2;
// Spans the wait and the count, 0.6 + 2 = 2.6 seconds, with 0.1 to spare.
constexpr float kIgnoreTimeForCountdown = 2.7f;
constexpr float kMarkerMoveTime = 0.5f;
constexpr float kMarkerHiddenDrop = 300;
constexpr float kRewardDialogDelay = 0.2f;

}  // namespace

void GameBoard::StartInterstitialIfNeed() {
    User& user = Profile();
    if (Globals::gLevelTesterInfo.m_active || user.IsWasRealPurchase()) return;

    // Counted before the checks below, so a start turned down for its level, a missing ad or a due
    // lesson still counts.
    const int levelsWithoutAd = user.ChangeIntFlag(kLevelsWithoutAdFlag, 1);
    const int needed = user.GetActiveInvestigationId() == 1 ? kLevelsPerAdInFirstInvestigation : kLevelsPerAdLater;
    if (levelsWithoutAd < needed || user.GetLinearLevel() < kFirstLevelWithInterstitial ||
        !App().m_advertisingManager->IsInterstitialAdReady()) {
        return;
    }
    // A lesson that is due on this level goes first; the ad waits for another one.
    int cardLockerIdx = -1;
    if (!GetNeededTutorialMarker(cardLockerIdx).empty()) return;

    ShowInterstitialAdMarker(true);
    auto* text = m_interstitialAdMarker->Find<engine::Label>("text");
    if (text) text->SetText(std::to_string(static_cast<int>(kCountdownFrom)));
    SetIgnoreMouseInputTime(kIgnoreTimeForCountdown);

    // Rounded down, so 2.4 reads as 2. The Ref covers a label that goes away during the count.
    const auto count = [text = engine::Ref<engine::Label>(text)](float value) {
        if (text) text->SetText(std::to_string(static_cast<int>(std::floor(value))));
    };
    engine::Tween::For(m_level)
        .Value(kCountdownFrom, 0, kCountdownTime, count)
        .Delay(kCountdownDelay)
        .OnComplete([this] {
            // Cleared even when a dialog then keeps the ad away, so the wait starts over.
            Profile().SetFlag(kLevelsWithoutAdFlag, "0");
            HideInterstitialAdMarker(true);
            // An ad over a dialog would hide what the player is asked.
            if (App().GetDialogsCount() > 0) return;
            App().m_advertisingManager->ShowInterstitialAd(m_level, [this] { InterstitialAdFinished(); }, {});
        });
}

void GameBoard::ShowInterstitialAdMarker(bool smooth) {
    m_hudElementInitialPositions.SlideY(*m_interstitialAdMarker, 0, smooth ? kMarkerMoveTime : 0, 0, Ease::OutBack);
}

void GameBoard::HideInterstitialAdMarker(bool smooth) {
    // Measured from where the marker is now, not from a fixed place: a second call would lower it
    // by another 300.
    const float y = m_interstitialAdMarker->LocalPosition().y - kMarkerHiddenDrop;
    engine::CancelTweens(*m_interstitialAdMarker);
    if (!smooth) return m_interstitialAdMarker->SetLocalPosition({m_interstitialAdMarker->LocalPosition().x, y});
    engine::Tween(*m_interstitialAdMarker).MoveLocalYTo(y, kMarkerMoveTime).OwnedBy(m_level);
}

void GameBoard::InterstitialAdFinished() {
    engine::After(m_level, kRewardDialogDelay, [] { App().CreateInterstitialAdRewardDialog(); });
}
