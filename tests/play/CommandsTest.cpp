/*
 * Drives the engine with scripts of text commands and checks the answers, then runs the game twice
 * on one data folder to check its journal of saves. The command tests replace the loading scene
 * with a few plain controls and pass each script through Run. The driver lives as long as the
 * test, so clicks, typed text and the clock carry over from one Run to the next, while the answers
 * start afresh.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "platform/Storage.h"
#include "tests/support/Paths.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Driver.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Positions count from the centre of the screen in units, of which the screen has 1920 by 1080.
// The caption covers its whole button, so a tap on it has to find its way to the button below.
constexpr const char* kScene = R"(<Object>
  <Button name="faded" size="200 100" pos="0 200"><CanvasGroup alpha="0"/></Button>
  <Button name="ok" size="200 100" pos="-400 0"><Label name="caption" size="200 100" text="Fine"/></Button>
  <InputField name="field" size="400 80" pos="400 0" label="typed"><Label name="typed" anchor="fill"/></InputField>
</Object>)";

/// A half-size window, so that pixels and units differ.
class CommandsTest : public testing::Test {
protected:
    // The driver is a member, so it already exists when this body runs; the replaced scene is the
    // one that its first frames load.
    CommandsTest() { m_driver.Device().SetResource("Scenes/loading.xml", kScene); }

    // Clears the old answers first, so a test matches the answers to its latest script alone.
    bool Run(const std::string& script) {
        std::istringstream lines(script);
        m_answers.str("");
        return playtest::RunScript(m_driver, lines, m_answers);
    }

    playtest::Driver m_driver{{.device = {.window = {960, 540}, .resources = BakedResources()}, .echoLog = false}};
    std::ostringstream m_answers;
};

TEST_F(CommandsTest, TapsByNameAndByPixelReachWhatObjectsLists) {
    ASSERT_TRUE(Run("objects"));
    // The centre of "ok" is (960 - 400, 540) = (560, 540) in units, which is pixel (280, 270) at
    // half size. Its 200 by 100 units become 100 by 50 pixels, so the corner is at (230, 245).
    EXPECT_THAT(m_answers.str(), HasSubstr(R"("path":"ok","kind":"button","rect":[230,245,100,50])"));
    EXPECT_THAT(m_answers.str(), HasSubstr(R"("text":"Fine")"));
    EXPECT_THAT(m_answers.str(), Not(HasSubstr("faded")));

    int clicks = 0;
    auto& button = *engine::Scene().Find("ok")->Get<engine::Button>();
    button.OnClick().Add(button, [&] { ++clicks; });
    // The first three taps hit the button. The tap at 20 20 lands on nothing, and the drag leaves
    // the button before it lets go, so neither adds a click.
    EXPECT_TRUE(Run("tap ok\ntap ok/caption\ntap 280 270\ntap 20 20\ndrag 280 270 600 20 0.2"));
    EXPECT_EQ(clicks, 3);
}

TEST_F(CommandsTest, TypingLastsThroughAnAbsenceButNotARestart) {
    const auto typed = [] { return engine::Scene().FindFirst<engine::InputField>()->Text(); };
    // Backspace takes the "S" and leaves the space before it, which the comparison below includes.
    ASSERT_TRUE(Run("tap field\ntype Mira S\nkey backspace\naway 60"));
    EXPECT_EQ(typed(), "Mira ");

    const std::int64_t before = m_driver.Device().LocalTimeMs();
    ASSERT_TRUE(Run("restart 3600"));
    EXPECT_EQ(typed(), "");
    EXPECT_NEAR(m_driver.Device().LocalTimeMs() - before, 3'600'000, 100);
}

TEST_F(CommandsTest, AFailedCommandOrALoggedErrorFailsTheRun) {
    for (const char* command : {"tap faded", "tap 12", "wait", "key meta", "dance", "shot /nowhere/at/all.png"}) {
        EXPECT_FALSE(Run(command)) << command;
        EXPECT_THAT(m_answers.str(), HasSubstr(R"("ok":false)")) << command;
    }
    // Here the command itself is a valid one; it is the error logged for the missing sprite that
    // has to fail the run.
    m_driver.Device().SetResource("Scenes/loading.xml", R"(<Object><Image name="a" sprite="Images/none"/></Object>)");
    EXPECT_FALSE(Run("restart 0"));
}

/// What a killed run had written has to be told from what the next run finds.
TEST(JournalTest, EachRunBeginsWithWhatTheRunBeforeWroteLast) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("quendrix-journal-" + std::to_string(getpid()));
    std::vector<std::vector<std::string>> runs(2);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const fs::path journal = folder / ("journal-" + std::to_string(run));
        std::string last;
        {
            // Both runs share the data folder, so the second finds the save of the first, but each
            // writes a journal of its own. The inner block destroys the driver before its journal
            // is read.
            playtest::Driver driver({.device = {.resources = BakedResources(), .dataFolder = folder},
                                     .drawEveryFrame = false,
                                     .echoLog = false,
                                     .journal = journal});
            driver.Wait(2);
            last = driver.Device().GetStore().Get("save_xml");
        }
        std::ifstream lines(journal);
        for (std::string line; std::getline(lines, line);) runs[run].push_back(line);
        // The start-up writes at once.
        ASSERT_GE(runs[run].size(), 2) << "run " << run;
        EXPECT_EQ(runs[run].back(), last);
        // A save equal to the one before it must not add a line.
        EXPECT_EQ(std::ranges::adjacent_find(runs[run]), runs[run].end());
    }
    fs::remove_all(folder);
    // The first run finds no save, which the journal shows as an empty line.
    EXPECT_EQ(runs[0].front(), "");
    EXPECT_EQ(runs[1].front(), runs[0].back());
}

}  // namespace
