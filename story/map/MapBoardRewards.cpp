/*
 * Flies won coins and stars to their counters in the HUD. Coins from the win dialog carry their
 * amount with them and are paid when they land, and the level result is reported at the same
 * moment. A landing star pays nothing here: it ends the star's flight in the profile and lets the
 * map go on, by clearing the blur, looking for dialogs that are due and checking for the first
 * tutorial.
 */
#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/board/FlyingCoins.h"
#include "core/profile/User.h"
#include "core/util/Motion.h"
#include "core/util/Particles.h"
#include "online/analytics/AnalyticsRealization.h"
#include "story/map/MapBoard.h"
#include "table/GameBoard.h"

using engine::Ease;
using engine::Object;
using engine::Tween;

namespace {

constexpr float kFirstPointTutorialAfterStar = 0.3f;

constexpr float kCurveAngle = 90;
constexpr float kCurveShare = 0.2f;

constexpr float kCoinFlightTime = 1;
constexpr float kDialogsAfterStarDelay = 1;
constexpr float kCoinVanishTime = 0.25f;
constexpr float kCopiedSparklesLife = 0.1f;

constexpr float kStarFlightTime = 0.7f;
constexpr float kStarLandingScale = 0.35f;
constexpr float kStarLandingAngle = 60;
constexpr float kStarFadeTime = 0.4f;
/// Its sparkles outlast it.
constexpr float kStarLife = 3;

// Both positions are read at the call, so the path does not follow a counter that moves during the
// flight.
engine::BezierPath CurveTo(const Object& from, const Object& to, float angle) {
    return CommonFunctions::BuildFlyCurve(from.WorldPosition(), to.WorldPosition(), angle, kCurveShare, 2);
}

void ReportWin(int coinsCount) {
    // Without a game board there is no level to name, so nothing is reported.
    const GameBoard* table = App().m_gameBoard;
    if (table) AnalyticsRealization::EndProgressionEvent(table->GetLevelStrNameForStatistic(true), true, coinsCount);
}

void Vanish(Object& coin) {
    Tween(coin).ScaleTo(0, kCoinVanishTime).Ease(Ease::InOutSine).OnComplete([&coin] {
        coin.SetActive(false);
        coin.Destroy();
    });
}

}  // namespace

void MapBoard::StartFlyCoinsToHud(Object& coinObj, int coinsCount, bool changeParent, std::string_view placement) {
    FlyingCoins::FlyCopy(coinObj, changeParent ? m_hudLayer.Get() : nullptr, m_buttonCoins->WorldPosition(), coinsCount,
                         placement);
}

// Without cloneCoinObj the passed object itself flies and is destroyed after landing, so the
// caller must not use it afterwards. A count of 50 is paid and reported on landing; a count of 0
// or less makes the flight mere decoration.
void MapBoard::StartFlyCoinsFromWinDialogToHud(Object& coinObj, int coinsCount, bool cloneCoinObj,
                                               bool playSoundOnEnd) {
    Object& coin = cloneCoinObj ? coinObj.Clone(coinObj.Parent()) : coinObj;
    if (cloneCoinObj) CommonFunctions::StopAllParticleSystems(&coin, kCopiedSparklesLife, true);
    FlyingCoins* load = coinsCount > 0 ? &FlyingCoins::Load(coin, coinsCount, "win_dialog") : nullptr;

    // The callback runs after this method has returned. Capturing coin by reference is fine, as it
    // refers to the object and not to a local copy.
    const auto land = [&coin, load, coinsCount, playSoundOnEnd] {
        if (playSoundOnEnd) PlaySound("coin_ring");
        if (load) {
            load->Pay();
            ReportWin(coinsCount);
        }
        Vanish(coin);
    };
    Tween(coin)
        .MoveAlong(CurveTo(coin, *m_buttonCoinFlyCoinTarget, kCurveAngle), kCoinFlightTime)
        .Ease(Ease::InCirc)
        .OnComplete(land);
}

void MapBoard::StartFlyStarToHud(Object& starObj) {
    Tween(starObj)
        .MoveAlong(CurveTo(starObj, *m_buttonStars->Find("icon"), -kCurveAngle), kStarFlightTime)
        .Ease(Ease::InBack);
    Tween(starObj).ScaleTo(kStarLandingScale, kStarFlightTime).Ease(Ease::InOutSine);
    Tween(starObj).RotateTo(kStarLandingAngle, kStarFlightTime).Ease(Ease::InBack);
    // Runs on the board's timer, because the landing concerns the board and the star is only the
    // picture of it.
    After(kStarFlightTime, [this] { StarLanded(); });

    // The second stage starts at 0.7 seconds, when the star has arrived: it fades until 1.1,
    // shrinks until 1.4 and is destroyed at 3.
    Tween(starObj).FadeTo(0, kStarFadeTime).Delay(kStarFlightTime);
    Tween(starObj).ScaleTo(0, kStarFlightTime).Ease(Ease::InOutSine).Delay(kStarFlightTime);
    Tween(starObj).Call(kStarLife, [&starObj] { starObj.Destroy(); });
    FlyStarToTournamentIconIfNeed();
}

void MapBoard::StarLanded() {
    Profile().m_flyStarsCount = 0;
    SmoothDisableBlurBack();
    // The tutorial check below aims at 0.3 seconds after landing, so it comes before these dialogs
    // at 1 second.
    After(kDialogsAfterStarDelay, [this] { CreateNeededDialogsIfNeed(); });
    CheckIfNeedStartFirstApTutorial(kFirstPointTutorialAfterStar);
}
