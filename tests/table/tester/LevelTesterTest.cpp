#include "core/dialog/Dialog.h"
#include "dialogs/level/StartBoosters.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"
#include "platform/Storage.h"
#include "story/map/MapBoard.h"
#include "table/level/LevelChoice.h"
#include "table/level/LevelFile.h"
#include "table/rules/CardRules.h"
#include "table/tester/LevelTesterInfo.h"
#include "tests/table/TableTest.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class LevelTesterTest : public TableTest {
protected:
    LevelTesterTest() {
        m_driver.Settings().debugPanel = true;
        Start({.flags = {{"linear_level_stars_mode", "5"}}});
    }

    static LevelTesterInfo& Tester() { return Globals::gLevelTesterInfo; }

    /// Starts the tester from the debug panel, with that many runs of the level, and waits until it has booked them
    /// or has stopped by itself. Then Escape stops it, before it goes on to the next level.
    void RunTester(int runs) {
        Tester().m_runsPerLevel = runs;
        PressTestLevel();
        const auto finished = [] { return Tester().m_testResultsInfo.size() > 1 || !Tester().m_active; };
        ASSERT_TRUE(m_driver.WaitUntil(finished, 3600)) << Tester().GetInfoString();
        m_driver.PressKey(platform::Key::Escape);
    }

    void PressTestLevel() {
        m_driver.Tap("button_options");
        Settle(1);
        m_driver.Tap("debug_panel/test_level");
        ASSERT_TRUE(m_driver.WaitUntil([] { return Tester().m_active; }, 1));
    }

    std::string LastResult() const {
        return Tester().m_testResultsInfo.empty() ? "" : Tester().m_testResultsInfo.back();
    }

    /// The last level that is written, of the last investigation with levels, as the tester walks them.
    static std::pair<int, int> LastLevel() {
        const auto exists = [](int investigationId, int levelId) {
            return engine::Resources().HasFile(GetLevelPath(investigationId, levelId) + ".xml");
        };
        std::pair<int, int> last{1, 1};
        for (int investigationId = 1; exists(investigationId, 1); ++investigationId) {
            int levelId = 1;
            while (exists(investigationId, levelId + 1)) ++levelId;
            last = {investigationId, levelId};
        }
        return last;
    }

    std::string ResultFile() { return m_driver.Device().GetDataFolder().Read("level_test_result.txt").value_or(""); }
};

// Without a turn the clown would keep the only card for good, and every run would be lost.
TEST_F(LevelTesterTest, TurnsTheDeckAsATapDoesSoThatLockersKeepCount) {
    StartLevel({{"random_card_surprize_box"}}, 20);
    RunTester(5);
    EXPECT_EQ(LastResult(), "Level - 1 50 lose - 0 win - 5 cards - 0.0 combos - 0.0");
}

// Face down, it shows no card to take, yet the next turn of the deck brings its face back.
TEST_F(LevelTesterTest, TurnsTheDeckWhileTheOnlyCardLiesOverturned) {
    StartLevel({{"random_card_overturn"}}, 20);
    TapDeck();
    Settle();
    ASSERT_FALSE(Table().m_cards.front()->m_opened);

    Tester().m_active = true;
    const std::size_t pile = TableDeck().m_deckCards.size();
    EXPECT_TRUE(Table().FindCardForLevelTester());
    EXPECT_EQ(TableDeck().m_deckCards.size(), pile - 1);
    EXPECT_FALSE(Logged("WRONG UPPER CARDS COUNT"));
    Tester().m_active = false;
}

// A rocket booster keeps its card face down for good: the tester has to fire it, as a player would.
TEST_F(LevelTesterTest, FiresTheRocketsOfACardThatNeverOpens) {
    Globals::gBoosterRocketsActive = true;
    StartLevel({{"7_clubs"}}, 20);
    ASSERT_TRUE(FindLocker("rocket_booster"));
    ASSERT_FALSE(Table().m_cards.front()->m_opened);

    Tester().m_active = true;
    EXPECT_TRUE(Table().FindCardForLevelTester());
    Tester().m_active = false;
    EXPECT_FALSE(Logged("WRONG UPPER CARDS COUNT"));
    Settle();
    EXPECT_FALSE(FindLocker("rocket_booster"));
    EXPECT_TRUE(Table().m_cards.front()->m_opened);
}

TEST_F(LevelTesterTest, WritesTheDateAndALineForTheLevel) {
    StartLevel({{"card_lock"}}, 2);
    RunTester(3);
    const std::string line = "Level - 1 50 lose - 3 win - 0 cards - 1.0 combos - 0.0";
    EXPECT_THAT(Tester().m_testResultsInfo,
                ElementsAre(MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"), line));
    EXPECT_EQ(ResultFile(), Tester().m_testResultsInfo[0] + "\n" + line + "\n");
}

TEST_F(LevelTesterTest, AKeyAndItsLockAsTheLastTwoCardsAreAWin) {
    StartLevel({{"card_key", -300}, {"card_lock", 300}}, 5);
    RunTester(2);
    EXPECT_EQ(LastResult(), "Level - 1 50 lose - 0 win - 2 cards - 0.0 combos - 0.0");
}

TEST_F(LevelTesterTest, OnTheFirstLevelItPlaysEveryLevelOnceWithCheats) {
    StartShippedLevel(1, 1);
    RunTester(LevelTesterInfo::m_iterationsCount);
    EXPECT_TRUE(Globals::gGameBoardCheatsEnabled);
    // Every level was won, so none was played twice and none is in the file.
    EXPECT_EQ(std::pair(Table().m_investigationIdx, Table().m_boardIdx), LastLevel());
    EXPECT_TRUE(Tester().m_testResultsInfo.empty());
    EXPECT_TRUE(Logged("Level tester: all levels are played"));
    EXPECT_EQ(engine::Time().Scale(), 1);
    EXPECT_FALSE(Logged("was lost"));
    EXPECT_EQ(Profile().GetLinearLevel(), 5);
}

TEST_F(LevelTesterTest, ALossInTheWholeGameIsLoggedAndTheNextLevelFollows) {
    LevelTesterInfo& tester = Tester();
    tester.m_testWholeGamePassability = true;
    tester.m_loseCount = 1;
    Globals::gLoadInvestigationByFileOpenDilog = 1;
    Globals::gLoadLevelByFileOpenDilog = 5;
    EXPECT_FALSE(tester.IsNeedRestartBoard());
    EXPECT_TRUE(Logged("a level of the whole game was lost - 1 5"));

    ASSERT_TRUE(tester.StartNext());
    EXPECT_EQ(Globals::gLoadLevelByFileOpenDilog, 6);
    EXPECT_EQ(tester.m_loseCount, 0);
    EXPECT_TRUE(tester.m_testWholeGamePassability);
    const auto [lastInvestigation, lastLevel] = LastLevel();
    Globals::gLoadInvestigationByFileOpenDilog = lastInvestigation;
    Globals::gLoadLevelByFileOpenDilog = lastLevel;
    EXPECT_FALSE(tester.StartNext());
    EXPECT_FALSE(tester.m_active);
    EXPECT_EQ(Globals::gLoadLevelByFileOpenDilog, lastLevel);
}

TEST_F(LevelTesterTest, EscapeStopsItAndThePlayerGoesOnByHand) {
    StartLevel({{"7_clubs", -300}, {"9_hearts", 300}}, 20);
    Tester().m_runsPerLevel = 1000;
    PressTestLevel();
    m_driver.Wait(0.5);
    EXPECT_GT(engine::Time().Scale(), 1);

    m_driver.PressKey(platform::Key::Escape);
    EXPECT_FALSE(Tester().m_active);
    EXPECT_EQ(engine::Time().Scale(), 1);
    WaitForTable();
    const std::size_t pile = TableDeck().m_deckCards.size();
    TapDeck();
    Settle(1);
    EXPECT_EQ(TableDeck().m_deckCards.size(), pile - 1);
}

TEST_F(LevelTesterTest, LeavingTheTableStopsIt) {
    StartLevel({{"card_lock"}}, 200);
    Tester().m_runsPerLevel = 1000;
    PressTestLevel();
    m_driver.Wait(0.2);
    m_driver.Tap("button_options");
    Settle(0.5);
    m_driver.Tap("button_exit");
    Settle(0.5);
    m_driver.Tap("button_to_map");
    ASSERT_TRUE(m_driver.WaitUntil([] { return App().m_mapBoard->m_activeBoard; }));
    EXPECT_FALSE(Tester().m_active);
    EXPECT_EQ(engine::Time().Scale(), 1);
}

}  // namespace
