// Each novelty comes in with a level made to teach it. There its lessons open, for a player who has met every other
// one: those of what lies in view with the level, the others as play brings their cards to light.

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "dialogs/tutorial/TutorialDialog.h"
#include "table/level/LevelChoice.h"
#include "tests/support/Paths.h"
#include "tests/support/QuietPlayer.h"
#include "tests/table/TableTest.h"
#include "tools/playtest/bot/Bot.h"

namespace {

struct Lessons {
    /// Open with the level.
    std::vector<std::string_view> atStart;
    /// Open when their cards come to light.
    std::vector<std::string_view> inPlay;
};

const std::map<std::string, Lessons, std::less<>> kLessonsOf = {
    {"chain", {{"tutor_chain"}, {}}},
    {"updown", {{"tutor_up_down_card"}, {}}},
    {"overturn", {{"tutor_overturn_locker"}, {}}},
    {"baseball", {{"tutor_baseball"}, {}}},
    {"box", {{"tutor_surprize_box"}, {}}},
    {"spyglass", {{"tutor_spyglass"}, {}}},
    {"keylock", {{"tutor_lock"}, {"tutor_key"}}},
    {"stungun", {{"tutor_stungun"}, {"tutor_stungun_battery"}}},
    {"safe", {{"tutor_safe_suit"}, {}}},
    {"addcards", {{"tutor_add_cards"}, {}}},
    {"rope", {{"tutor_rope"}, {}}},
    {"paint", {{}, {"tutor_blot"}}},
    {"redblack", {{"tutor_red_black_card"}, {}}},
    {"double", {{"tutor_double_card"}, {}}},
    {"wide", {{}, {"tutor_scroll"}}},
};

/// A lesson that opens with the level does so this soon after the table is asked for: the deal, and its wait.
constexpr double kStartLessonTime = 9;
constexpr double kPlayLessonTime = 120;
constexpr double kBotStep = 0.3;

struct TeachingLevel {
    friend void PrintTo(const TeachingLevel& level, std::ostream* out) { *out << level.level << " " << level.novelty; }

    int level = 0;
    std::string novelty;
};

/// The first levels are made by hand around their lessons; the others say what they teach in their descriptions.
std::vector<TeachingLevel> TeachingLevels() {
    std::vector<TeachingLevel> levels = {{4, "chain"}, {6, "updown"}, {8, "overturn"}, {10, "keylock"}, {12, "rope"}};
    std::ifstream file(SourceFolder() / "tools/levels/levels.txt");
    static const std::regex kTeaching(R"(^1 (\d+) .*\bteach=(\w+))");
    for (std::string line; std::getline(file, line);) {
        if (std::smatch match; std::regex_search(line, match, kTeaching)) {
            levels.push_back({std::stoi(match[1]), match[2]});
        }
    }
    return levels;
}

class TeachingLevelsTest : public TableTest, public testing::WithParamInterface<TeachingLevel> {
protected:
    static TutorialDialog* Lesson() {
        return dynamic_cast<TutorialDialog*>(App().GetDialog(DialogTypes::TUTORIAL_DIALOG));
    }
    bool Opened(std::string_view marker) const { return Logged(fmt::format("Tutorial \"{}\" opens", marker)); }
    /// The bot plays on, by taps, until the condition holds or the time is up.
    bool PlayUntil(const std::function<bool()>& isDone, double seconds) {
        for (double played = 0; played < seconds; played += kBotStep) {
            if (isDone()) return true;
            playtest::bot::PlayFor(m_driver, kBotStep);
        }
        return isDone();
    }
};

TEST_P(TeachingLevelsTest, ShowsTheLessonsOfItsNovelty) {
    const TeachingLevel level = GetParam();
    const Lessons& lessons = kLessonsOf.at(level.novelty);
    QuietPlayer::Flags flags = {{"linear_level_stars_mode", std::to_string(level.level)}};
    for (const auto marker : lessons.atStart) flags.emplace(marker, "");
    for (const auto marker : lessons.inPlay) flags.emplace(marker, "");
    Start({.attributes = R"(coins="900")", .flags = flags});

    Globals::gLoadInvestigationByFileOpenDilog = 1;
    Globals::gLoadLevelByFileOpenDilog = level.level;
    App().SwitchActiveBoardToGameBoard(0);
    for (const auto marker : lessons.atStart) {
        EXPECT_TRUE(m_driver.WaitUntil([&] { return Opened(marker); }, kStartLessonTime)) << marker;
    }
    for (const auto marker : lessons.inPlay) {
        EXPECT_TRUE(PlayUntil([&] { return Opened(marker); }, kPlayLessonTime)) << marker;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TeachingLevelsTest, testing::ValuesIn(TeachingLevels()), [](const auto& level) {
    return fmt::format("level_{}_{}", level.param.level, level.param.novelty);
});

}  // namespace
