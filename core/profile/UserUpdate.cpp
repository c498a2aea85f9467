/*
 * Moves the player's clocks forward once per call and keeps the numbers on screen in step with the
 * real ones. `Update` limits the elapsed time, then hands it to the hearts, the timers, the offer
 * and the daily reward, and last of all checks whether a write is due. The catch-up after a load
 * or a return to the game takes the same path, with a flag that keeps time away out of the
 * counters of play time. The shown coins follow a tween, the shown stars a speed held between
 * frames.
 */
#include <cmath>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/store/OfferInfo.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "dialogs/daily/DailyReward.h"
#include "engine/base/Time.h"

namespace {

constexpr float kCoinsCountTime = 1;
constexpr double kStarsCountTime = 0.5;
constexpr double kHudRefreshInterval = 1;
constexpr double kLuckyInterval = 12 * 3600;
constexpr int kLuckyLevelsTopUp = 3;
/// A hitch is not play time.
constexpr double kLongestOfferClockStep = 0.1;

void CountDown(double& timer, double seconds) {
    timer = std::max(timer - seconds, 0.0);
}

void CountUp(double& timer, double seconds) {
    timer = std::min(timer + seconds, ProfileData::kLongestTime);
}

}  // namespace

void User::Update(double deltaTime, bool afterLoadOrFocus) {
    // A negative or NaN step counts as 0, so the timers below can rely on a range from 0 to
    // `kLongestTime`.
    const double seconds = myassert(deltaTime >= 0) ? std::min(deltaTime, kLongestTime) : 0;
    m_timeFromLastSave += engine::Time().UnscaledDelta();
    m_timeFromLastUpdateHudTexts += engine::Time().UnscaledDelta();

    if (ActiveBoard()) {
        UpdateCoinsToDraw();
        // Stars still in flight are held back: with 10 owned and 3 flying, the display counts to
        // 7.
        UpdateStarsToDraw(SaturatingAdd(m_stars, -m_flyStarsCount), m_starsToDraw, m_starsChangeSpeed);
        UpdateStarsToDraw(SaturatingAdd(m_catStars, -m_flyCatStarsCount), m_catStarsToDraw, m_catStarsChangeSpeed);
    }
    RechargeHearts(seconds);
    UpdateTimers(seconds, afterLoadOrFocus);

    if (m_timeFromLastUpdateHudTexts > kHudRefreshInterval) {
        m_timeFromLastUpdateHudTexts = 0;
        RefreshHud(true);
    }
    // A write made just before the catch-up bears a fresh stamp, so the time away is on record nowhere else.
    if (afterLoadOrFocus) Save(true);
    WriteIfDue();
}

void User::UpdateCoinsToDraw() {
    const int start = m_coinsToDraw;
    const int target = SaturatingAdd(m_coins, -m_coinsCredit);
    // A running count is left to finish. If the target has moved by then, a later call starts a
    // new one from where it stopped.
    if (start == target || m_changeCoinsDrawCountTween.IsRunning()) return;

    // The distance is a double because the difference of two ints may overflow. From 10 to 15 at
    // progress 0.5, trunc(2.5) gives 12.
    const auto show = [this, start, distance = static_cast<double>(target) - start](float progress) {
        m_coinsToDraw = static_cast<int>(start + std::trunc(distance * progress));
        RefreshHud(true);
    };
    m_changeCoinsDrawCountTween = engine::Tween::For(m_lifetime).Value(0, 1, kCoinsCountTime, show);
    m_changeCoinsDrawCountTween.OnComplete([this, target] { m_coinsToDraw = target; });
}

void User::UpdateStarsToDraw(int target, double& shown, double& speed) {
    if (shown == target) return;
    // Speed 0 means that no count is under way. Going from 2 to 6 sets 4 / 0.5 = 8 per second, and
    // this speed is kept until the target is reached.
    if (speed == 0) speed = std::abs(target - shown) / kStarsCountTime;

    const double before = shown;
    const double step = speed * engine::Time().Delta();
    // Clamping the target to one step around the old value moves in either direction and lands
    // exactly on the target, which the equality tests here depend on.
    shown = std::clamp<double>(target, before - step, before + step);
    if (shown == target) speed = 0;
    if (std::trunc(shown) != std::trunc(before)) RefreshHud(true);
}

void User::RechargeHearts(double seconds) {
    CountDown(m_unlimitedHeartsTimeLeft, seconds);
    // With 10 seconds to the next heart, a charge time of 60 and 80 seconds gone, one heart comes
    // at 10 and one at 70; the last 10 seconds leave 50 on the timer.
    while (m_hearts < Globals::gMaxHeartsCount && seconds > 0) {
        if (seconds < m_timeToHeart) {
            m_timeToHeart -= seconds;
            return;
        }
        seconds -= m_timeToHeart;
        m_timeToHeart = Globals::gHeartChargeTime;
        ChangeHeartsCount(1);
    }
    // Full hearts hold the timer at its whole length, so the next heart lost starts a complete
    // wait.
    if (m_hearts >= Globals::gMaxHeartsCount) m_timeToHeart = Globals::gHeartChargeTime;
}

void User::UpdateTimers(double seconds, bool afterLoadOrFocus) {
    CountUp(m_timeFromLastLucky, seconds);
    if (m_timeFromLastLucky > kLuckyInterval) {
        // The excess is dropped: 30 hours away bring one top-up, not two.
        m_timeFromLastLucky = 0;
        EnableLucky(kLuckyLevelsTopUp);
    }
    CountDown(m_timToFreeSpinLeft, seconds);
    CountUp(m_timeFromLastAd3Carsd, seconds);

    if (!afterLoadOrFocus) {
        CountUp(m_lowCoinsCountTime, seconds);
        // Enough coins reset the clock, so it measures one unbroken stretch below the limit.
        if (m_coins >= Globals::gLowCoinsCountLimit) m_lowCoinsCountTime = 0;
        CountUp(m_ingameTimeFromLastOffer, std::min(seconds, kLongestOfferClockStep));
    }
    if (Globals::gActiveOffer) {
        Globals::gActiveOffer->Update(seconds, afterLoadOrFocus);
        // Held at 0 while an offer stands, so it counts from the offer's end.
        m_ingameTimeFromLastOffer = 0;
    }
    if (Globals::gGameApp && App().m_dailyReward) App().DailyReward().Update(seconds);
}
