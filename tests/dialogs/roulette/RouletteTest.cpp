/*
 * Spins the prize wheel through real taps and compares what the profile holds before and after.
 * StartAt seeds coins and the time left to the free spin, the wheel opens by its icon or by
 * itself, and the tests then press buttons and wait out the animation. The dialog names its sector
 * while the wheel still turns, and RoulettePrizes says what that sector owes. Other cases cover
 * the ad that shortens the wait, a restart in the middle of a spin, and time that passes while the
 * game is away.
 */
#include <cmath>

#include "dialogs/roulette/RouletteDialog.h"
#include "dialogs/roulette/RoulettePrizes.h"
#include "tests/dialogs/store/EconomyTest.h"
#include "tools/playtest/Sight.h"

namespace {

using enum DialogTypes;

class RouletteTest : public EconomyTest {
protected:
    // Gives null if the dialog does not come up in time, so callers assert the result before they
    // use it.
    RouletteDialog* OpenWheel() {
        m_driver.Tap("roulette_icon");
        return static_cast<RouletteDialog*>(WaitForDialog(ROULETTE_DIALOG));
    }

    /// What the profile holds of the prize.
    static double Holding(const RoulettePrizes::Prize& prize) {
        // Unlimited hearts are held as time left and not as a booster count, which is why the
        // result is a double and needs a branch of its own.
        return prize.name == "heart" ? Profile().m_unlimitedHeartsTimeLeft : Profile().GetBoosterCount(prize.name);
    }

    static float WheelAngle(const RouletteDialog& wheel) {
        // fmod keeps the sign of its first argument: a rotation of -400 gives -40, which the next
        // line turns into 320. Full turns made during the spin drop out.
        const float angle = std::fmod(wheel.GetObject().FindBelow("wheel_root/root")->LocalRotation(), 360.0f);
        return angle < 0 ? angle + 360 : angle;
    }
};

TEST_F(RouletteTest, TheWheelStopsOnThePrizeThatIsPaid) {
    // StartAt already writes free_spin_time_left as 9000, so the test relies on this later value
    // counting. Zero means the spin is due.
    StartAt(15, R"(coins="5000" free_spin_time_left="0")");
    RouletteDialog* wheel = static_cast<RouletteDialog*>(WaitForDialog(ROULETTE_DIALOG));
    ASSERT_TRUE(wheel) << "a due free spin opens the wheel on the map";
    EXPECT_TRUE(Shows(*wheel, "button_spin/free"));
    EXPECT_EQ(TextOf(*wheel, "time_left"), "Your free spin is ready!");

    for (int spin = 0; spin < 4; ++spin) {
        Press(*wheel, "button_spin", 0.2);
        ASSERT_TRUE(wheel->InSpin());
        // The sector is settled as soon as the spin runs, so the holding can be noted before
        // anything is paid.
        const auto& prize = RoulettePrizes::kSectors[wheel->LastSector()];
        const double before = Holding(prize);
        // Unlimited hearts run down meanwhile.
        const double runDown = prize.name == "heart" ? 8 : 0;
        // With the 0.2 seconds of the press this looks 4.7 seconds into the spin, before the
        // payout. The next wait brings it to 7.2, after it.
        m_driver.Wait(4.5);
        EXPECT_NEAR(Holding(prize), before, runDown) << "nothing is given away before the wheel stops";
        m_driver.Wait(2.5);
        EXPECT_FALSE(wheel->InSpin());
        EXPECT_NEAR(WheelAngle(*wheel), RoulettePrizes::kSectorAngle * wheel->LastSector(), 0.01) << "spin " << spin;
        EXPECT_NEAR(Holding(prize) - before, prize.count, runDown) << "paid once the prize has risen";
        EXPECT_TRUE(Shows(*wheel, "button_spin/price")) << "the next spin costs coins";
    }
    // Four spins are made and one is free, so three are charged.
    EXPECT_EQ(Profile().m_coins, 5000 - 3 * Globals::gSpinRouletteCost) << "the first spin was free";
    // The four spins last about 29 seconds, well over the tolerance of 10, so this holds only if
    // paid spins start the wait afresh too.
    EXPECT_NEAR(Profile().m_timToFreeSpinLeft, RoulettePrizes::kWaitAfterSpin, 10);
}

TEST_F(RouletteTest, EachSectorIsPaidAsItSays) {
    StartAt(15, R"(coins="50000" free_spin_time_left="3600")");
    RouletteDialog* wheel = OpenWheel();
    ASSERT_TRUE(wheel);
    std::array<int, RoulettePrizes::kSectors.size()> seen{};
    for (int spin = 0; spin < 40; ++spin) {
        // The sector is known only after the press, so the holdings of all ten are noted first.
        // The length must keep up with kSectors, since the sector is used as an index here.
        const std::array<double, 10> before = [&] {
            std::array<double, 10> holding{};
            for (std::size_t i = 0; i < holding.size(); ++i) holding[i] = Holding(RoulettePrizes::kSectors[i]);
            return holding;
        }();
        Press(*wheel, "button_spin", 7);
        const int sector = wheel->LastSector();
        ++seen[sector];
        const auto& prize = RoulettePrizes::kSectors[sector];
        EXPECT_NEAR(Holding(prize) - before[sector], prize.count, 8) << prize.name;
    }
    for (const int count : seen) EXPECT_GT(count, 0) << "forty spins find every sector";
}

TEST_F(RouletteTest, AnAdTakesTwoHoursOffTheWaitButNeverBelowNothing) {
    // The 1000 seconds left are fewer than the two hours an ad takes off, so the wait must stop at
    // zero and not go negative.
    StartAt(15, R"(coins="0" free_spin_time_left="1000")");
    RouletteDialog* wheel = OpenWheel();
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(Shows(*wheel, "ad_panel/button_ad"));
    Press(*wheel, "button_spin");
    EXPECT_FALSE(wheel->InSpin()) << "no coins, no paid spin";
    m_driver.Wait(2.5);
    // The refused spin may bring up the store, which has to be out of the way before the ad button
    // can be tapped.
    if (Dialog* store = App().GetDialog(STORE_DIALOG)) Press(*store, "button_close", 2);

    Press(*wheel, "ad_panel/button_ad", 3);
    EXPECT_EQ(Profile().m_timToFreeSpinLeft, 0);
    EXPECT_TRUE(Shows(*wheel, "button_spin/free"));

    m_services.ads.ending = RecordingAds::Ending::NoReward;
    // More than two hours, so a reward paid by mistake would show as about 1800 and not be hidden
    // by the stop at zero.
    Profile().m_timToFreeSpinLeft = 9000;
    Press(*wheel, "ad_panel/button_ad", 3);
    EXPECT_NEAR(Profile().m_timToFreeSpinLeft, 9000, 5) << "an ad closed early changes nothing";
}

TEST_F(RouletteTest, ASpinCutShortByTheEndOfTheGameIsPaidOnceAtTheNextStart) {
    StartAt(15, R"(coins="5000" free_spin_time_left="3600")");
    RouletteDialog* wheel = OpenWheel();
    ASSERT_TRUE(wheel);
    Press(*wheel, "button_spin", 1);
    ASSERT_TRUE(wheel->InSpin());
    const RoulettePrizes::Prize prize = RoulettePrizes::kSectors[wheel->LastSector()];
    const double before = Holding(prize);

    // The second start finds the same totals as the first, which shows that the prize was not paid
    // again.
    for (int start = 0; start < 2; ++start) {
        Restart();
        // The price is taken when the spin starts, so it stays paid although the wheel never
        // stopped.
        EXPECT_EQ(Profile().m_coins, 5000 - Globals::gSpinRouletteCost);
        EXPECT_NEAR(Holding(prize) - before, prize.count, 3) << "start " << start << ": " << prize.name;
        EXPECT_NEAR(Profile().m_timToFreeSpinLeft, RoulettePrizes::kWaitAfterSpin, 3);
    }
}

TEST_F(RouletteTest, TheWaitForTheFreeSpinSurvivesARestart) {
    StartAt(15, R"(free_spin_time_left="5000")");
    ASSERT_TRUE(playtest::FindVisible("roulette_icon"));
    Restart(1000);
    EXPECT_NEAR(Profile().m_timToFreeSpinLeft, 4000, 5);
    // About 4000 seconds are left, so 4100 away run the wait out.
    m_driver.Away(4100);
    m_driver.Wait(1.5);
    EXPECT_EQ(Profile().m_timToFreeSpinLeft, 0);
    EXPECT_TRUE(WaitForDialog(ROULETTE_DIALOG)) << "coming back to a due free spin opens the wheel";
}

}  // namespace
