#include "tools/rate-levels/LevelRater.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <regex>

#include "core/app/GameApp.h"
#include "core/text/Language.h"
#include "platform/Storage.h"
#include "story/map/MapBoard.h"
#include "table/GameBoard.h"
#include "table/level/LevelChoice.h"
#include "table/level/LevelFile.h"
#include "table/rules/CardRules.h"
#include "table/tester/LevelTesterInfo.h"
#include "tools/playtest/State.h"

namespace rating {
namespace {

/// Far more than any game takes, so that only a tester that is stuck runs out of it.
constexpr double kGameTimeout = 600;

/// A player who has chosen the language and seen the opening of the scene, so that the map keeps quiet.
std::string QuietSave() {
    return fmt::format(R"(<root><flags><flag name="{}" value="{}"/><flag name="active_scene" value="2"/>)"
                       R"(<flag name="scene_presentation" value="scene_02_presentation"/>)"
                       R"(<flag name="scene_dlg" value="scene_02scene_02_dialog_01"/></flags></root>)",
                       Language::kChoiceFlag, Language::kEnglish);
}

playtest::Options DriverOptions(const Options& options) {
    playtest::Options driver{.device = {.seed = options.seed, .resources = options.resources},
                             .framesPerSecond = options.framesPerSecond,
                             .drawEveryFrame = false,
                             .echoLog = options.echoLog};
    driver.settings.debugPanel = true;
    return driver;
}

GameBoard& Table() {
    return *App().m_gameBoard;
}

/// The tester's line for a finished level: "Level - 1 50 lose - 3 win - 197 cards - 4.0 combos - 0.5".
Rating ReadResultLine(const std::string& line) {
    static const std::regex kLine(R"(lose - (\d+) win - (\d+) cards - ([\d.]+) combos - ([\d.]+))");
    std::smatch match;
    if (!std::regex_search(line, match, kLine)) throw playtest::Failure("the tester wrote no result: " + line);
    const int losses = std::stoi(match[1]);
    const int wins = std::stoi(match[2]);
    return {.games = losses + wins, .wins = wins, .cardsLeft = std::stod(match[3]), .combos = std::stod(match[4])};
}

/// A level that the game cannot make sense of is the author's to mend, not a figure.
void FailOnErrors(playtest::Driver& driver) {
    if (const std::vector<std::string> errors = driver.TakeErrors(); !errors.empty()) {
        throw playtest::Failure("the game logged an error: " + errors.front());
    }
}

/// The table where the tester stopped, as the playtest tool reports it.
std::string DescribeStall(const playtest::Driver& driver) {
    nlohmann::ordered_json state;
    playtest::ReportState(driver, state);
    state.erase("profile");
    return state.dump();
}

}  // namespace

LevelRater::LevelRater(const std::string& levelXml, const Options& options)
    : m_driver(DriverOptions(options)), m_investigation(options.investigation), m_level(options.level) {
    if (!ParseLevel(levelXml)) throw playtest::Failure("the level is malformed or has no cards");
    m_driver.Device().SetResource(GetLevelPath(m_investigation, m_level) + ".xml", levelXml);
    m_driver.Device().GetStore().Set("save_xml", QuietSave());
    // The map forgets a chosen level as it becomes active.
    if (!m_driver.WaitUntil([] { return Globals::gGameApp && App().m_mapBoard && App().m_mapBoard->m_activeBoard; })) {
        throw playtest::Failure("the game did not come to the map");
    }
    Globals::gLoadInvestigationByFileOpenDilog = m_investigation;
    Globals::gLoadLevelByFileOpenDilog = m_level;
    // Dealt for the tester from the first, as a lesson would wait for a tap that the tester never gives.
    Globals::gLevelTesterInfo.m_active = true;
    App().SwitchActiveBoardToGameBoard(0);
    WaitForTable();
}

void LevelRater::WaitForTable() {
    if (!m_driver.WaitUntil([] { return Table().m_activeBoard && Table().m_cardsUnfoldfinished; })) {
        throw playtest::Failure("the level did not come onto the table");
    }
    FailOnErrors(m_driver);
}

Rating LevelRater::Rate(int games) {
    LevelTesterInfo& tester = Globals::gLevelTesterInfo;
    Globals::gGameBoardCheatsEnabled = false;
    tester.m_runsPerLevel = games;
    // When a level follows, the tester has gone on to it at the end of the last round.
    if (Table().m_investigationIdx != m_investigation || Table().m_boardIdx != m_level) {
        Globals::gLoadInvestigationByFileOpenDilog = m_investigation;
        Globals::gLoadLevelByFileOpenDilog = m_level;
        tester.m_active = true;
        Table().SetBoardActive(0, false);
        WaitForTable();
    }
    Table().StartCalcLevelDifficulty();
    // On the very first level the tester would rather check the whole game, with every card a match.
    tester.m_testWholeGamePassability = false;
    Globals::gGameBoardCheatsEnabled = false;
    // Every game must end well within its time; one that does not is reported with the table as it stands.
    bool done = false;
    while (!done) {
        const int played = tester.m_winCount + tester.m_loseCount;
        done = m_driver.WaitUntil(
            [&tester, played] {
                return tester.m_testResultsInfo.size() > 1 || !tester.m_active ||
                       tester.m_winCount + tester.m_loseCount != played;
            },
            kGameTimeout);
        if (!done) throw playtest::Failure("the tester got stuck: " + DescribeStall(m_driver));
        done = tester.m_testResultsInfo.size() > 1 || !tester.m_active;
    }
    if (tester.m_testResultsInfo.size() < 2) throw playtest::Failure("the tester stopped before the end");
    m_driver.PressKey(platform::Key::Escape);
    FailOnErrors(m_driver);
    return ReadResultLine(tester.m_testResultsInfo.back());
}

}  // namespace rating
