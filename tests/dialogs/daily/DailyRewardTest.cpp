/*
 * Tests the daily chain by itself, without a panel or ads. Its state is a text of eight parts
 * joined by '^': seconds to midnight, active index, seconds of lock, and five prizes as
 * name_count. Update runs both countdowns and starts a new chain at midnight, while IncActiveItem
 * moves to the next prize and locks it. The time to midnight comes from a callback, which the
 * tests replace with a fixed value.
 */
#include "dialogs/daily/DailyReward.h"

#include <gmock/gmock.h>

#include "core/util/Numbers.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr double kToMidnight = 5000;

/// The chain draws its last prize from the game's dice.
using DailyRewardTest = EngineTest;

// With no saved text the chain starts fresh, and its countdown is then the fixed 5000.
DailyReward Chain(std::string_view saved = {}) {
    return DailyReward(saved, [] { return kToMidnight; });
}

TEST_F(DailyRewardTest, AFreshChainIsSavedWithoutExponentsAndReadBack) {
    DailyReward chain = Chain();
    // An eighth is exact in binary, so 5000 - 0.125 must be written as exactly 4999.875.
    chain.Update(0.125);
    const std::string saved = chain.GetSerializationStr();
    const std::vector<std::string> parts = Split(saved, '^');
    ASSERT_EQ(parts.size(), 8);
    EXPECT_EQ(parts[0], "4999.875");
    EXPECT_EQ(parts[1], "0");
    EXPECT_EQ(parts[2], "0");
    EXPECT_THAT(std::vector(parts.begin() + 3, parts.end() - 1),
                testing::ElementsAre("coin_100", "coin_150", "coin_200", "unlimited_15"));
    // The last prize is random, so any of the three is right.
    EXPECT_THAT(parts.back(), testing::AnyOf("rocket_1", "joker_1", "comboshield_1"));
    // The random prize must be read back too, not drawn again.
    EXPECT_EQ(Chain(saved).GetSerializationStr(), saved);

    // A countdown of some weeks in a float would have read "1.2e+06".
    DailyReward far = Chain("1200000.5^2^0.000001^coin_100^coin_150^coin_200^unlimited_15^joker_1");
    EXPECT_EQ(Split(far.GetSerializationStr(), '^')[0], "1200000.5");
    // A millionth is where common number formatting would turn to "1e-06".
    EXPECT_EQ(Split(far.GetSerializationStr(), '^')[2], "0.000001");
}

TEST_F(DailyRewardTest, AMalformedFlagGivesAFreshChain) {
    for (const std::string_view saved : {
             "",
             "900^0^0^coin_100^coin_150^coin_200^unlimited_15",            // seven parts
             "900^0^0^coin_100^coin_150^coin_200^unlimited_15^joker_x",    // a count that is no number
             "900^0^0^coin_100^coin_150^coin_200^unlimited_15^joker",      // no count
             "0^0^0^coin_100^coin_150^coin_200^unlimited_15^joker_1",      // midnight has passed
             "900^one^0^coin_100^coin_150^coin_200^unlimited_15^joker_1",  // an index that is no number
             "900^6^0^coin_100^coin_150^coin_200^unlimited_15^joker_1",    // past the end of the chain
             "900^-1^0^coin_100^coin_150^coin_200^unlimited_15^joker_1",   // before its start
         }) {
        const DailyReward chain = Chain(saved);
        EXPECT_EQ(chain.ActivItemId(), 0) << saved;
        // The broken texts hold 900 or 0 here, so 5000 shows that the whole text was dropped, not
        // just its bad part.
        EXPECT_EQ(chain.TimeToGenerating(), kToMidnight) << saved;
        EXPECT_EQ(chain.Rewards().size(), 5) << saved;
        EXPECT_EQ(chain.Rewards()[0]->m_count, 100) << saved;
    }
    // Index 5 is one past the last prize and means that all are claimed. It is kept, unlike 6, and
    // there is no active prize.
    const DailyReward done = Chain("900^5^0^coin_100^coin_150^coin_200^unlimited_15^joker_1");
    EXPECT_EQ(done.ActivItemId(), 5) << "a chain that is done is no fault";
    EXPECT_EQ(done.ActivePrize(), nullptr);
}

TEST_F(DailyRewardTest, MidnightBringsOneFreshChainHoweverLongTheAbsence) {
    int askedForMidnight = 0;
    // Starts 900 s before midnight at the fourth prize, with 400 s of lock left.
    DailyReward chain("900^3^400^coin_100^coin_150^coin_200^unlimited_15^joker_1", [&] {
        ++askedForMidnight;
        return kToMidnight;
    });
    const DailyReward::Prize shown = chain.ActivePrize();
    // One second short of midnight nothing may be renewed yet.
    chain.Update(899);
    EXPECT_EQ(chain.ActivItemId(), 3);
    EXPECT_FALSE(chain.NeedGeneratePanel());

    // Three days pass in one step. The callback is asked once and the surplus is not taken off the
    // new countdown, which reads the full 5000.
    chain.Update(3 * 86400.0);
    EXPECT_EQ(askedForMidnight, 1);
    EXPECT_EQ(chain.ActivItemId(), 0);
    // The new chain's first prize is free at once; the old lock does not carry over.
    EXPECT_EQ(chain.TimeToUnlockActivItem(), 0);
    EXPECT_EQ(chain.TimeToGenerating(), kToMidnight);
    EXPECT_TRUE(chain.NeedGeneratePanel());
    // What a slot was showing lives on, and no longer moves the chain on.
    EXPECT_EQ(shown->m_boosterName, "unlimited");
    EXPECT_FALSE(chain.IncActiveItem(shown));
    EXPECT_EQ(chain.ActivItemId(), 0);
}

TEST_F(DailyRewardTest, EachClaimLocksTheNextPrizeAndTheSignWaitsForIt) {
    DailyReward chain = Chain();
    EXPECT_FALSE(chain.IsHaveRewardedItemReadyToShow(false)) << "no ad is ready";
    EXPECT_TRUE(chain.IsHaveRewardedItemReadyToShow(true));

    // The claim flag sits on the prize itself, so setting it there is enough to hide the sign.
    chain.ActivePrize()->m_inGiveRewardProccess = true;
    EXPECT_FALSE(chain.IsHaveRewardedItemReadyToShow(true)) << "its claim is under way";
    chain.ActivePrize()->m_inGiveRewardProccess = false;

    EXPECT_TRUE(chain.IncActiveItem(chain.ActivePrize()));
    EXPECT_EQ(chain.ActivItemId(), 1);
    EXPECT_EQ(chain.TimeToUnlockActivItem(), DailyReward::kUnlockTime);
    EXPECT_FALSE(chain.IsHaveRewardedItemReadyToShow(true));
    // Waiting exactly the unlock time is enough; the end of the lock is inclusive.
    chain.Update(DailyReward::kUnlockTime);
    EXPECT_TRUE(chain.IsHaveRewardedItemReadyToShow(true));

    const DailyReward::Prize first = chain.Rewards()[0];
    // The caller passes the prize it paid, and one that is no longer active is refused, so a late
    // second claim cannot skip a prize.
    EXPECT_FALSE(chain.IncActiveItem(first)) << "a prize that was paid cannot be paid again";
    EXPECT_EQ(chain.ActivItemId(), 1);
}

}  // namespace
