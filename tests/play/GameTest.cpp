/*
 * Brings the game from a written save to an active board, and fails a test that leaves errors in
 * the log. Each way of starting or restarting ends in WaitForBoard.
 */
#include "tests/play/GameTest.h"

#include "platform/Storage.h"
#include "tests/support/Paths.h"
#include "tests/support/QuietPlayer.h"

GameTest::GameTest(platform::Size window)
    : m_driver({.device = {.window = window, .resources = BakedResources()},
                .drawEveryFrame = false,
                .echoLog = false,
                .services = m_services.All()}) {}

GameTest::~GameTest() {
    // Errors that the test has already taken are gone from this list.
    EXPECT_THAT(m_driver.TakeErrors(), testing::IsEmpty());
}

void GameTest::Start() {
    Start(Save{});
}

void GameTest::Start(const Save& save) {
    // Without a stamp of its own the save is dated now, so the game finds no absence to make up
    // for.
    const bool isStamped = save.attributes.find("time_stamp") != std::string::npos;
    const std::string stamp = isStamped ? "" : fmt::format(R"(time_stamp="{}")", m_driver.Device().LocalTimeMs());
    StartFromXml(QuietPlayer::SaveXml(stamp + " " + save.attributes, save.flags));
}

void GameTest::StartFromXml(std::string_view profileXml) {
    // Nothing here restarts the game, so the save has to be stored before the game first reads it.
    m_driver.Device().GetStore().Set("save_xml", profileXml);
    WaitForBoard();
}

void GameTest::Restart(double secondsLater) {
    m_driver.Restart(secondsLater);
    WaitForBoard();
}

void GameTest::WaitForBoard() {
    // A game that still asks for a language counts as in transfer, so it would never arrive here.
    const bool arrived = m_driver.WaitUntil([] { return !App().IsTransfertTo() && !App().m_globalFade->IsActive(); });
    // Thrown, since nothing that the test goes on to do could work.
    if (!arrived) throw playtest::Failure("the curtain did not rise on a board");
}

std::string GameTest::SavedXml() {
    return m_driver.Device().GetStore().Get("save_xml");
}

bool GameTest::Logged(std::string_view text) const {
    return std::ranges::any_of(m_driver.LogLines(), [text](const auto& line) { return line.find(text) != line.npos; });
}
