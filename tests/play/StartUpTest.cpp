/*
 * Follows the game from its first frame to the map: the choice of language, what is saved and read
 * back, what is reported, and how broken resources and different window shapes are met. Tests that
 * skip Start begin as a new player with no save, and stay at the language choice until they tap
 * through it. State asks the same "state" command that scripts use and parses its answer.
 */
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/audio/MusicManager.h"
#include "core/text/Language.h"
#include "engine/scene/Scene.h"
#include "tests/play/GameTest.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Sight.h"

namespace {

using testing::HasSubstr;

class StartUpTest : public GameTest {
protected:
    nlohmann::json State() {
        std::istringstream script("state");
        std::ostringstream answer;
        // The answer has to be a single JSON value, or the parse below throws.
        EXPECT_TRUE(playtest::RunScript(m_driver, script, answer));
        return nlohmann::json::parse(answer.str());
    }
};

TEST_F(StartUpTest, ANewPlayerPicksALanguageAndFindsItAgain) {
    // However long the wait, the game stays on the loading board until a language is confirmed.
    m_driver.Wait(5);
    EXPECT_EQ(State()["board"], "LOADING_BOARD");
    EXPECT_TRUE(IsPersian());
    EXPECT_TRUE(App().IsTransfertTo());
    EXPECT_EQ(App().GetActiveBoard(), nullptr);
    EXPECT_THAT(SavedXml(), HasSubstr("time_stamp"));
    EXPECT_FALSE(playtest::FindVisible("close_button")) << "closing the choice would leave no way on";

    m_driver.Tap("german_button");
    m_driver.Wait(1);
    EXPECT_EQ(Globals::gCurrentLangPostfix, "_de");
    // Tapping a language applies it at once but does not move on; that takes the continue button.
    EXPECT_EQ(engine::Scene().LoadedPath(), "Scenes/loading");

    m_driver.Tap("continue_button");
    WaitForBoard();
    EXPECT_EQ(State()["board"], "MAP_BOARD");
    // The music manager does not exist yet when the curtain rises, so its instance has to be
    // awaited before it is asked anything.
    ASSERT_TRUE(m_driver.WaitUntil([] { return MusicManager::Instance() != nullptr; }));
    EXPECT_TRUE(m_driver.WaitUntil([] { return !MusicManager::Instance()->PlayedMusicFileName().empty(); }));

    // Quits before any update has written the change.
    Profile().ChangeCoinsCount(727);
    Restart();
    EXPECT_EQ(Globals::gCurrentLangPostfix, "_de");
    // A new profile has 50 coins, and 50 + 727 = 777.
    EXPECT_EQ(Profile().m_coins, 777);
    EXPECT_THAT(State()["profile"].get<std::string>(), HasSubstr(R"(coins="777")"));
}

TEST_F(StartUpTest, ALanguageThatWasOnlyTriedIsAskedForAgain) {
    m_driver.Wait(1);
    m_driver.Tap("german_button");
    m_driver.Wait(1);
    // The driver's own restart, because the fixture's would wait for a board, and the game stops
    // at the language choice instead.
    m_driver.Restart(0);
    m_driver.Wait(1);
    EXPECT_TRUE(IsPersian());
    EXPECT_TRUE(playtest::FindVisible("continue_button"));
}

TEST_F(StartUpTest, ReportsEachStartOnceAndCountsTheTimeSinceTheSave) {
    Start({.attributes = R"(hearts="1" time_to_heart="900")"});
    EXPECT_EQ(m_services.analytics.Count("event game_started"), 1);
    EXPECT_EQ(m_driver.Device().TargetFrameRate(), 100);

    Restart(1900);
    // Of the 1900 seconds away, 900 finish the heart under way, which makes 2, and the remaining
    // 1000 bring the third.
    EXPECT_EQ(Profile().m_hearts, 3);
    // The leading space keeps a longer attribute name that ends in "hearts" from matching.
    EXPECT_THAT(SavedXml(), HasSubstr(R"( hearts="3")"));
    // The recording services outlive the restart, so the count runs over both starts.
    EXPECT_EQ(m_services.analytics.Count("event game_started"), 2);
}

TEST_F(StartUpTest, StateNamesTheOpenDialogs) {
    Start();
    EXPECT_TRUE(State()["dialogs"].empty());
    App().CreateSelectLangDialog();
    EXPECT_EQ(State()["dialogs"], nlohmann::json::array({"SELECT_LANG_DIALOG"}));
}

TEST_F(StartUpTest, AResetWritesANewProfileOverTheOld) {
    Start({.attributes = R"(coins="9000")", .flags = {{"active_scene", "3"}}});
    App().ResetProgress();
    // One frame is enough for the reset profile to reach the store.
    m_driver.Frame();
    EXPECT_THAT(SavedXml(), HasSubstr(R"(coins="50")"));
    EXPECT_THAT(SavedXml(), HasSubstr(R"(name="stars_game_mode" value="yes")"));
    EXPECT_EQ(Profile().GetActiveSceneId(), 0);
}

TEST_F(StartUpTest, TutorialStepsLeaveOneASecond) {
    Start();
    m_driver.Wait(2);
    App().m_tutorialStepsToSend = {1, 2, 3};
    // Steps leave from the front of the list: the first within 0.9 seconds, the second by 1.1, so
    // they are never sent in one burst.
    m_driver.Wait(0.9);
    EXPECT_THAT(App().m_tutorialStepsToSend, testing::ElementsAre(2, 3));
    m_driver.Wait(0.2);
    EXPECT_THAT(App().m_tutorialStepsToSend, testing::ElementsAre(3));
}

TEST_F(StartUpTest, EachBrokenResourceIsOneLineAndTheGameGoesOn) {
    // The logo has to stay first, since its matcher is replaced by index further down.
    const std::string broken[] = {"prefabs/title/logo.xml", "Fonts/slab.ttf",    "Images/curtain.0.png",
                                  "music/theme_1.ogg",      "music/theme_2.ogg", "music/theme_3.ogg"};
    // The tags do not match, so this is broken as XML, and it is no font, picture or sound either.
    for (const std::string& file : broken) m_driver.Device().SetResource(file, "<Object><Torn></Object>");
    // Pictures are only read when they are drawn.
    const auto shot = std::filesystem::temp_directory_path() / fmt::format("quendrix-broken-{}.png", getpid());
    m_driver.Wait(1);
    // The fixture does not draw every frame, so it takes a shot to have the pictures read.
    m_driver.Shot(shot);
    m_driver.Tap("german_button");
    m_driver.Wait(1);
    m_driver.Tap("continue_button");
    WaitForBoard();
    // Time for the music to try each of its themes.
    m_driver.Wait(30);
    // This draws the broken picture's game again; a second report of the same file would break the
    // count below.
    m_driver.Shot(shot);
    std::filesystem::remove(shot);

    std::vector<testing::Matcher<std::string>> lines;
    for (const std::string& file : broken) lines.push_back(testing::StartsWith(file + ":"));
    lines[0] = testing::StartsWith("prefabs/title/logo.xml:1:");  // with its line
    // Demands exactly one error for each file, in any order. Taking them also empties the list
    // that the fixture checks at the end.
    EXPECT_THAT(m_driver.TakeErrors(), testing::UnorderedElementsAreArray(lines));
    EXPECT_EQ(State()["board"], "MAP_BOARD");
    EXPECT_THAT(SavedXml(), HasSubstr(R"(value="_de")"));
}

// A window in pixels and the scale that story persons should get in it.
struct Shape {
    platform::Size window;
    float personsScale;
};

class ScreenShapeTest : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    // The window has to reach the base constructor, because the driver is built there.
    ScreenShapeTest() : GameTest(GetParam().window) {}
};

TEST_P(ScreenShapeTest, PersonsSuitTheShapeAndTheCurtainCoversIt) {
    Start();
    EXPECT_NEAR(Globals::gNeedPersonsScale, GetParam().personsScale, 0.001f);
    EXPECT_EQ(Globals::gNeedHudScale, 1);

    const engine::Object& curtain = *App().m_globalFade->Find("root");
    // The origin is the centre of the screen and y grows upwards, so a raised curtain has its hem
    // above half the screen's height.
    EXPECT_GT(curtain.Find("hem")->WorldRect().min.y, engine::ScreenSize().y / 2);
    App().ShowTransferScreen(true);
    m_driver.Wait(0.6);
    // The bottom left and top right corners, taken just inside the edge; a curtain that holds both
    // covers everything between them.
    for (const float corner : {-0.499f, 0.499f}) EXPECT_TRUE(curtain.ContainsWorldPoint(engine::ScreenSize() * corner));
}

// The shapes are 4:3, 16:9 and the very wide 7:3.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         testing::Values(Shape{{2048, 1536}, 1.1667f}, Shape{{1280, 720}, 1.17f},
                                         Shape{{2520, 1080}, 1.17f}));

}  // namespace
