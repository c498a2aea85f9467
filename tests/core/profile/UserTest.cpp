#include <fmt/core.h>

#include "core/store/OfferInfo.h"
#include "story/book/InvestigationBookSettings.h"
#include "story/map/MapBoard.h"
#include "table/tester/LevelTesterInfo.h"
#include "tests/play/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kMost = std::numeric_limits<int>::max();

class UserTest : public GameTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(UserTest, HeartsRechargeOneByOneUpToFive) {
    const struct {
        int hearts;
        double away;
        int heartsAfter;
        double timerAfter;
    } cases[] = {{4, 50, 4, 50},     {4, 100, 5, 900}, {0, 1100, 2, 800},
                 {2, 1e300, 5, 900}, {8, 5, 8, 900},   {1, NAN, 1, 100}};
    for (const auto& given : cases) {
        Profile().m_hearts = given.hearts;
        Profile().m_timeToHeart = 100;
        Profile().Update(given.away, true);
        EXPECT_EQ(Profile().m_hearts, given.heartsAfter) << given.away;
        EXPECT_EQ(Profile().m_timeToHeart, given.timerAfter) << given.away;
    }
}

TEST_F(UserTest, SpendingAHeartSaysWhetherOneWasTaken) {
    User& user = Profile();
    user.m_hearts = 1;
    EXPECT_TRUE(user.ChangeHeartsCount(-1));
    EXPECT_FALSE(user.ChangeHeartsCount(-1));
    EXPECT_FALSE(user.IsHaveHearts(false));

    user.ChangeBoosterCount("heart", 50);
    EXPECT_TRUE(user.IsHaveHearts(false));
    user.ChangeBoosterCount("heart", 49);
    EXPECT_FALSE(user.ChangeHeartsCount(-1));
    EXPECT_EQ(user.m_hearts, 49);
    EXPECT_EQ(user.m_unlimitedHeartsTimeLeft, 50);
}

TEST_F(UserTest, LongTimersKeepTimeAtAHundredFramesASecond) {
    User& user = Profile();
    App().EnableOffer(kStarterKitSku);
    user.AddUnlimitedHeartsSeconds(345600);
    user.m_timToFreeSpinLeft = 86400;
    for (int frame = 0; frame < 10000; ++frame) user.Update(0.01f, false);
    EXPECT_NEAR(user.m_unlimitedHeartsTimeLeft, 345500, 0.01);
    EXPECT_NEAR(user.m_timToFreeSpinLeft, 86300, 0.01);
    EXPECT_NEAR(Globals::gActiveOffer->m_workTimeLeft, 172700, 0.01);
    EXPECT_EQ(user.m_ingameTimeFromLastOffer, 0);
}

TEST_F(UserTest, TimeAwayBringsLuckButIsNoPlayTime) {
    User& user = Profile();
    user.m_ingameTimeFromLastOffer = user.m_lowCoinsCountTime = 0;
    user.Update(1, false);
    user.m_coins = 10000;
    user.Update(43201, true);
    EXPECT_EQ(user.m_ingameTimeFromLastOffer, 0.1);
    EXPECT_EQ(user.m_lowCoinsCountTime, 1);
    EXPECT_EQ(user.GetLuckyLevelsCount(), 3);

    user.EnableLucky(1);
    user.Update(1, false);
    EXPECT_EQ(user.GetLuckyLevelsCount(), 3);
    EXPECT_EQ(user.m_lowCoinsCountTime, 0);
}

TEST_F(UserTest, StocksStopAtBothEnds) {
    User& user = Profile();
    for (const int delta : {kMost, -kMost - 1}) {
        for (int twice = 0; twice < 2; ++twice) {
            user.ChangeCoinsCount(delta, "undo");
            user.ChangeStarsCount(delta, false);
            user.ChangeHeartsCount(delta);
            user.ChangeBoosterCount("joker", delta);
        }
        m_driver.Wait(1.5);
        EXPECT_THAT(
            (std::array{user.m_coins, user.m_coinsToDraw, user.m_stars, user.m_hearts, user.GetBoosterCount("joker")}),
            testing::Each(std::max(delta, 0)));
    }
}

TEST_F(UserTest, SpendingIsReportedItemByItem) {
    Profile().ChangeCoinsCount(5000);
    Profile().ChangeCoinsCount(-3500, "rocket-shield");
    Profile().ChangeCoinsCount(-100, "undo");
    Profile().ChangeBoosterCount("undo", -1);
    EXPECT_THAT(
        m_services.analytics.lines,
        testing::IsSupersetOf({"event coins_earned placement=5000", "purchase rocket (rocket) x1 for 1500 coins",
                               "purchase shield (shield) x1 for 2000 coins", "purchase undo (undo) x1 for 100 coins"}));
    EXPECT_THAT(Globals::gSpendInLevelResources,
                ElementsAre(Pair("coins", 3600), Pair("rocket-shield", 3500), Pair("undo", 101)));
}

TEST_F(UserTest, CountersLeaveOutReservedCoinsAndFlyingStars) {
    User& user = Profile();
    user.ChangeCoinsCount(1150);
    user.m_coinsCredit = 1000;
    user.ChangeStarsCount(4, true);
    EXPECT_FALSE(user.IsHaveCoins(201, false));
    EXPECT_EQ(App().m_mapBoard->m_collectedStarsInARowCount, 1);
    m_driver.Wait(0.5);
    EXPECT_NEAR(user.m_coinsToDraw, 125, 6);
    EXPECT_EQ(user.m_starsToDraw, 0);

    user.m_flyStarsCount = 0;
    m_driver.Wait(0.25);
    EXPECT_NEAR(user.m_starsToDraw, 2, 0.2);
    m_driver.Wait(0.3);
    EXPECT_EQ(user.m_coinsToDraw, 200);
    EXPECT_EQ(user.m_starsToDraw, 4);
}

TEST_F(UserTest, FlagsTellAbsentFromUnreadable) {
    User& user = Profile();
    user.SetFlag("x", "abc");
    EXPECT_EQ(user.GetIntFlag("x", 7), 0);
    EXPECT_EQ(user.ChangeFloatFlag("x", 0.25), 0.25);
    EXPECT_EQ(user.ChangeFloatFlag("x", INFINITY), 0.25);
    user.SetFlag("x", "");
    EXPECT_EQ(user.GetIntFlag("x", 7), 7);
}

TEST_F(UserTest, AnUnreachablePlaceInTheStoryIsTheNearestOne) {
    const struct {
        const char* flag;
        const char* stored;
        int place;
    } cases[] = {{"active_investigation", "99", 6},
                 {"active_investigation", "-7", 1},
                 {"active_investigation", "x", 1},
                 {"active_scene", "-3", 0},
                 {"linear_level_stars_mode", "999999999999", 1},
                 {"linear_level_stars_mode", "0", 1}};
    for (const auto& given : cases) {
        User user;
        user.SetFlag(given.flag, given.stored);
        const int read[] = {user.GetActiveInvestigationId(), user.GetActiveSceneId(), user.GetLinearLevel()};
        EXPECT_THAT(read, testing::Contains(given.place)) << given.flag << " " << given.stored;
        user.MakeActionsAfterLoad();
        EXPECT_EQ(user.GetFlag(given.flag), std::to_string(given.place)) << given.stored;
    }
    Profile().SetFlag("active_investigation", "6");
    Profile().EnableNextInvestigation();
    EXPECT_EQ(Profile().GetActiveInvestigationId(), 6);
}

TEST_F(UserTest, HistoriesKeepTheNewestEntries) {
    User& user = Profile();
    for (int number = 1; number <= 12; ++number) {
        user.SaveWasRealPurchaseInfo(std::to_string(number));
        user.WasStartedComingSoonLevel(fmt::format("3_{}", number));
    }
    EXPECT_EQ(user.GetLastPurchaseSKuAndTimestamp(), fmt::format("12_{}", m_driver.Device().LocalTimeMs()));
    EXPECT_THAT(user.GetFlag("rp10"), testing::StartsWith("2_"));
    EXPECT_EQ(user.GetFlag("rp11"), "");
    EXPECT_TRUE(user.IsWasStartedRandomLevelLastTime("3_3"));
    EXPECT_FALSE(user.IsWasStartedRandomLevelLastTime("3_2"));
    EXPECT_FALSE(user.IsWasStartedRandomLevelLastTime("3_1"));
}

TEST_F(UserTest, ActionPointsAreRememberedUntilTheSceneChanges) {
    User& user = Profile();
    user.ActionPointWasCompleted(12, "door|shut", "lamp|on");
    user.ActionPointWasCompleted(15, "odd", "door|open");
    EXPECT_EQ(user.GetFlag("back_anim"), "lamp|on_odd_door|open");
    user.ActionPointWasCompleted(16, "lamp|off_door|shut", "");
    EXPECT_EQ(user.GetFlag("back_anim"), "odd_lamp|off_door|shut");
    EXPECT_TRUE(user.IsActionPointCompleted(15));
    EXPECT_FALSE(user.IsActionPointCompleted(1));

    const int scene = user.GetActiveSceneId();
    user.EnableNextScene(false);
    EXPECT_EQ(user.GetActiveSceneId(), scene + 1);
    EXPECT_EQ(user.GetFlag("back_anim") + user.GetFlag("completed_ap"), "");
    EXPECT_EQ(user.GetFlag("completed_ap_count"), "3");

    user.EnableNextInvestigation();
    EXPECT_EQ(user.GetActiveInvestigationId(), 2);
    EXPECT_EQ(user.GetFlag("active_scene"), "0");
    const InvestigationBookSettings& book = *CommonFunctions::GetInvestigationBookSettings(2);
    EXPECT_EQ(user.GetActiveChapterProgress(book), 0);
    user.ChangeIntFlag("completed_ap_count", 999);
    EXPECT_EQ(user.GetActiveChapterProgress(book), 1);
}

TEST_F(UserTest, ThreeInARowMoveTheDifficulty) {
    User& user = Profile();
    const auto play = [&](std::string_view results) {
        for (const char result : results)
            result == 'w' ? user.LevelWinInStarMode(false) : user.LevelLoseDialogStarted();
        return user.GetLevelDifficulty();
    };
    EXPECT_EQ(play("wwlww"), 0);
    EXPECT_EQ(play("w"), 1);
    EXPECT_EQ(play("wwwwww"), 2);
    EXPECT_EQ(play("llwlll"), 1);
    EXPECT_EQ(user.GetFlag("lose_sequence_for_joker"), "3");

    user.EnableLucky(2);
    EXPECT_EQ(play("wwww"), 1);
    Globals::gLevelTesterInfo.m_active = true;
    EXPECT_EQ(play("lllwww"), 0);
    Globals::gLevelTesterInfo.m_active = false;
    EXPECT_EQ(play("w"), 2);
    EXPECT_EQ(play("lllllllll"), 0);
    EXPECT_EQ(play("www"), 1);
}

TEST_F(UserTest, WinsBeyondTheLastLevelCountApart) {
    User& user = Profile();
    const int last = CommonFunctions::GetLevelsInGameCount();
    user.SetFlag("linear_level_stars_mode", std::to_string(last));
    user.LevelWinInStarMode(false);
    user.WasStartedComingSoonLevel("1_5");
    user.LevelWinInStarMode(false);
    user.WasStartedTamagochiLevel("1_6");
    user.LevelWinInTamagochiMode(false);

    EXPECT_EQ(user.GetLinearLevel(), last + 1);
    EXPECT_EQ(user.GetLevelsCountPassedInComingSoonScene(), 1);
    EXPECT_EQ(user.GetFlag("last_started_cs_level") + user.GetFlag("last_started_tamagochi_level"), "");
    EXPECT_EQ(std::pair(user.m_stars, user.m_catStars), std::pair(2, 1));
}

}  // namespace
