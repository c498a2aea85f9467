#include "tools/playtest/bot/Bot.h"

#include <filesystem>

#include "core/profile/Economy.h"
#include "dialogs/level/StartBoosters.h"
#include "engine/base/Random.h"
#include "story/book/InvestigationBookSettings.h"
#include "table/level/LevelChoice.h"
#include "tests/support/Paths.h"
#include "tests/table/TableTest.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/TableSight.h"
#include "tools/playtest/bot/TablePlan.h"

namespace {

using BotTest = TableTest;

TEST_F(BotTest, WinsLevelsFromANewProfile) {
    playtest::bot::WinLevels(m_driver, 4);
    m_driver.Wait(5);

    Restart();
    EXPECT_EQ(Profile().GetLinearLevel(), 5);
    EXPECT_GE(Profile().m_coins, 50 + 4 * Globals::gWinDialogBaseCoinsCount);
}

TEST_F(BotTest, WinsLevelsPastTheLastOne) {
    Start({.attributes = R"(coins="900")"});
    const int last = CommonFunctions::GetLevelsInGameCount();
    // Beyond the last case, where the map can only show the coming-soon scene.
    Profile().SetFlag("active_investigation", "6");
    Profile().SetFlag("active_scene", "99");
    Profile().SetFlag("linear_level_stars_mode", std::to_string(last));
    Restart();

    playtest::bot::WinLevels(m_driver, 3);
    EXPECT_EQ(Profile().GetLinearLevel(), last + 1);
    EXPECT_EQ(Profile().GetLevelsCountPassedInComingSoonScene(), 2);
}

TEST_F(BotTest, WaitsForAHeart) {
    Start({.attributes = R"(hearts="0")"});
    playtest::bot::PlayToTable(m_driver);
    EXPECT_TRUE(playtest::AcceptsInput(Table()));
}

TEST_F(BotTest, PrefersTheLongerChain) {
    StartLevel({{"6_clubs", -400}, {"9_hearts", 0, 60}, {"8_spades", 0}, {"10_clubs", 400}});
    SetOpenCard("7_hearts");
    EXPECT_EQ(playtest::ChooseCard(Table()), FindCard("8_spades"));
}

std::vector<std::string> FixtureLevels() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "tests/fixtures/levels")) {
        if (file.path().extension() == ".xml") names.push_back(file.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

class MonkeyTest : public TableTest, public testing::WithParamInterface<std::string> {};

/// To search further: --gtest_shuffle --gtest_repeat=N, which gives each round a seed of its own.
TEST_P(MonkeyTest, LeavesEveryCardInOnePlace) {
    constexpr int kChecks = 6;
    constexpr int kMostBouts = 100;
    const int seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    // Past the first levels, whose lessons would hold the table whenever a lost level sends the monkey home.
    Start({.attributes = R"(coins="900000" hearts="40")", .flags = {{"linear_level_stars_mode", "13"}}});
    static_cast<engine::RandomStream&>(engine::Random()) = engine::RandomStream(seed);
    // No level file can hold a rocket booster, so every deal gets one, and a joker too.
    const auto giveStartBoosters = [] { Globals::gBoosterRocketsActive = Globals::gBoosterJokerActive = true; };
    giveStartBoosters();
    StartFixture(GetParam());
    const int investigation = Table().m_investigationIdx;
    const int level = Table().m_boardIdx;

    for (int bout = 0, checks = 0; checks < kChecks; ++bout) {
        SCOPED_TRACE(fmt::format("seed {}, bout {}", seed, bout));
        ASSERT_LT(bout, kMostBouts);
        Globals::gLoadInvestigationByFileOpenDilog = investigation;
        Globals::gLoadLevelByFileOpenDilog = level;
        giveStartBoosters();
        playtest::RunMonkey(m_driver, 8, seed * kMostBouts + bout);
        Settle(6);

        // The monkey may have ended the level, or left a dialog open.
        const GameBoard* table = playtest::ActiveTable();
        if (!table || !playtest::AcceptsInput(*table)) continue;
        ASSERT_THAT(playtest::FindTableFaults(*table), testing::IsEmpty());
        ++checks;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MonkeyTest, testing::ValuesIn(FixtureLevels()),
                         [](const auto& level) { return level.param; });

}  // namespace
