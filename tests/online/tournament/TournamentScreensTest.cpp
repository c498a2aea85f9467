/*
 * Drives the tournament's screens by taps and keys: from the map icon to the name dialog, the
 * standings and the prize at the end of the day. SetUp fills the loopback server with rivals,
 * starts the game and waits until the icon can be tapped. Each step then waits for the dialog it
 * expects before touching it, because a tap on something not yet shown would have no target. What
 * the screens show is compared with the controller, the profile and the server's records.
 */
#include <fstream>
#include <sstream>

#include "engine/text/Label.h"
#include "online/tournament/Tournament.h"
#include "online/tournament/TournamentController.h"
#include "online/tournament/TournamentDialog.h"
#include "online/tournament/TournamentPlayerPanel.h"
#include "story/map/MapBoard.h"
#include "tests/online/tournament/ScoreServer.h"
#include "tests/play/GameTest.h"
#include "tests/support/Paths.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/bot/Bot.h"

namespace {

constexpr int kOpenLevel = 40;
// Read as markup this would show only "Boss"; as a literal name all its characters must appear.
constexpr std::string_view kMarkupName = "<color=#ff0000ff>Boss</color>";

// The path is relative to the source folder. A file that cannot be opened gives an empty string
// and no error.
std::string ReadSource(const std::string& path) {
    std::ifstream file(SourceFolder() / path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Plays the tournament as a player does, by taps, against the loopback server.
class TournamentScreensTest : public GameTest {
protected:
    void SetUp() override {
        // Tournaments open late in the story; these stand in for the levels there.
        for (int level = kOpenLevel; level < kOpenLevel + 4; ++level) {
            // Level 40 gets the contents of level 4, and so on up to 43, which gets those of level
            // 7. This has to be done before Start.
            m_driver.Device().SetResource(
                fmt::format("Data/game_board/investigations_01/level_{}.xml", level),
                ReadSource(fmt::format("resources/Data/game_board/investigations_01/level_{}.xml", level - 36)));
        }
        m_server.AddPlayer("r1", "Lotte", "de", 14);
        m_server.AddPlayer("r2", std::string(kMarkupName), "fr", 9);
        // Long enough to wrap if the row did not keep it on one line.
        m_server.AddPlayer("r3", "Maximilian_Alexander_von_Hohenzollern_Sigmaringen", "at", 7);
        // With 90 points he would head the list if he were not left out.
        m_server.AddPlayer("r4", "Cheater", "us", 90, 1);
        m_driver.Settings().tournaments = true;
        m_driver.Settings().scoreServerUrl = m_server.BaseUrl();
        m_driver.Device().SetCountryCode("DE");
        // No offer or free spin opens over the standings.
        Start({.attributes = R"(hearts="5" time_from_offer="0" free_spin_time_left="9000")",
               .flags = {{"linear_level_stars_mode", std::to_string(kOpenLevel)}}});
        ASSERT_TRUE(m_driver.WaitUntil([this] { return Daily() && playtest::FindVisible("tournament_icon"); }));
    }

    TournamentController& Controller() { return *App().m_tournamentController; }
    Tournament* Daily() { return Controller().GetTournamentByType(TournamentType::Daily); }

    bool IsOpen(DialogTypes type) { return App().GetDialog(type) != nullptr; }

    /// The first tap on the icon asks for a name, in place of the one the server gave.
    void EnterName(std::string_view name) {
        m_driver.Wait(2);
        m_driver.Tap("tournament_icon");
        ASSERT_TRUE(m_driver.WaitUntil([this] { return IsOpen(DialogTypes::ENTER_NAME_DIALOG); }));
        m_driver.Wait(1);
        // Clears the name that is already there. Twenty presses are enough for "Player " with its
        // 7 characters and an id of up to 13.
        for (int i = 0; i < 20; ++i) m_driver.PressKey(platform::Key::Backspace);
        m_driver.Type(std::string(name));
        m_driver.Tap("continue_button");
    }

    // Empty while the dialog is closed, so waiting for a panel waits for the dialog as well. The
    // pointers belong to the dialog's panels and must not be kept after it closes.
    std::vector<const TournamentPlayerPanel*> Panels() {
        auto* dialog = static_cast<TournamentDialog*>(App().GetDialog(DialogTypes::TOURNAMENT_DIALOG));
        std::vector<const TournamentPlayerPanel*> panels;
        if (dialog) {
            for (const auto& panel : dialog->Panels()) panels.push_back(panel.Get());
        }
        return panels;
    }

    ScoreServer m_server;
};

TEST_F(TournamentScreensTest, APlayerNamesHimselfScoresAndTakesTheChestOfHisPlace) {
    // Without a point yet, the icon tells how to enter, and asks for no name.
    m_driver.Wait(2);
    m_driver.Tap("tournament_icon");
    ASSERT_TRUE(m_driver.WaitUntil([this] { return IsOpen(DialogTypes::TUTORIAL_DIALOG); }));
    EXPECT_FALSE(IsOpen(DialogTypes::ENTER_NAME_DIALOG));
    EXPECT_FALSE(IsOpen(DialogTypes::TOURNAMENT_DIALOG));
    m_driver.Wait(1.5);
    m_driver.Tap(engine::Vec2(0));
    ASSERT_TRUE(m_driver.WaitUntil([this] { return !IsOpen(DialogTypes::TUTORIAL_DIALOG); }));
    m_driver.Wait(1);

    m_driver.Tap("button_play");
    m_driver.Wait(2);
    // Two won levels bring two points, which the next line waits to see on the server.
    playtest::bot::WinLevels(m_driver, 2);
    ASSERT_TRUE(m_driver.WaitUntil([this] { return m_server.ScoreOf(Controller().GetUserUid()) == 2; }));
    // The start dialog of the next level may or may not be open after the wins, so it is closed
    // only if found.
    if (playtest::FindVisible("level_start_dialog/dialog_root/button_close")) {
        m_driver.Tap("level_start_dialog/dialog_root/button_close");
    }
    ASSERT_TRUE(m_driver.WaitUntil([] { return App().m_mapBoard && App().m_mapBoard->m_activeBoard; }));
    m_driver.Wait(6);

    ASSERT_NO_FATAL_FAILURE(EnterName("Mira Solden!"));
    // The space and the exclamation mark are dropped from what was typed.
    ASSERT_TRUE(m_driver.WaitUntil([this] { return m_server.NameOf(Controller().GetUserUid()) == "MiraSolden"; }));
    ASSERT_TRUE(m_driver.WaitUntil([this] { return !Panels().empty(); }));
    m_driver.Wait(1);

    // The banned player is left out; the others stand in order, each name as it was sent, on one line of its row.
    std::vector<std::string> names;
    for (const TournamentPlayerPanel* panel : Panels()) {
        auto* label = panel->RootObj().Find<engine::Label>("name");
        names.push_back(label->Text());
        EXPECT_EQ(label->LineCount(), 1) << label->Text();
        if (label->Text() != kMarkupName) continue;
        // Its tags are characters to be read, not orders to the label.
        const float shown = label->PreferredWidth();
        // Shown as plain characters the name has 29 of them; with its tags obeyed only the 4 of
        // "Boss" remain, so the width must shrink to less than a third. The label is set back to
        // literal afterwards.
        label->SetLiteral(false);
        EXPECT_GT(shown, 3 * label->PreferredWidth());
        label->SetLiteral(true);
    }
    // The order follows the points 14, 9 and 7, with the player's 2 last, which makes his place 4.
    EXPECT_THAT(names, testing::ElementsAre("Lotte", kMarkupName, "Maximilian_Alexander_von_Hohenzollern_Sigmaringen",
                                            "MiraSolden"));
    EXPECT_EQ(Daily()->GetMainTournamentData()._number, 4);

    // The day ends while the game is in the background.
    m_server.EndTournament();
    m_driver.Tap("tournament_dialog/board/button_close");
    m_driver.Wait(2);
    m_driver.Away(60);
    ASSERT_TRUE(m_driver.WaitUntil([this] { return Daily()->IsFinished(); }));
    // The end of the day is known by now, and the game leaves and returns once more before the
    // results are expected to open.
    m_driver.Away(1);
    ASSERT_TRUE(m_driver.WaitUntil([this] { return IsOpen(DialogTypes::TOURNAMENT_DIALOG); }));
    m_driver.Wait(2);
    // Compared with the game's own text, so the test does not repeat its wording.
    EXPECT_EQ(playtest::FindVisible("button_play/text_label")->Get<engine::Label>()->Text(), App().GetGameText(683));

    // Read before the prize is taken, as the profile may already hold some; fourth place adds
    // exactly one.
    const int shields = Profile().GetBoosterCount("comboshield");
    m_driver.Tap("button_play");
    ASSERT_TRUE(m_driver.WaitUntil([this] { return IsOpen(DialogTypes::CHAPTER_GIFT_DIALOG); }));
    m_driver.Wait(4);
    m_driver.Tap(engine::Vec2(0));
    ASSERT_TRUE(m_driver.WaitUntil([this] { return !IsOpen(DialogTypes::CHAPTER_GIFT_DIALOG); }));
    m_driver.Wait(2);
    EXPECT_EQ(Profile().GetBoosterCount("comboshield"), shields + 1);
    // Daily() may be null here, or already be another tournament; only the finished one has to be
    // gone.
    EXPECT_FALSE(Daily() && Daily()->IsFinished());
    EXPECT_FALSE(playtest::FindVisible("tournament_icon"));
}

TEST_F(TournamentScreensTest, ANameOfOneLetterIsNotSentButTheStandingsStillOpen) {
    const std::string name = Controller().GetUserName();
    // A point given directly makes the icon ask for a name instead of showing the tutorial, with
    // no level played.
    ASSERT_TRUE(Controller().AddScores(TournamentType::Daily, 1, true));
    ASSERT_NO_FATAL_FAILURE(EnterName("M"));
    ASSERT_TRUE(m_driver.WaitUntil([this] { return IsOpen(DialogTypes::TOURNAMENT_DIALOG); }));
    // Time for a wrongly sent name to reach the server before the checks.
    m_driver.Wait(2);
    // The dialog counts as shown even though it ended without a new name.
    EXPECT_TRUE(Controller().CheckWasShownChangeNameDialog());
    EXPECT_EQ(m_server.NameOf(Controller().GetUserUid()), name);
    EXPECT_EQ(Controller().GetUserName(), name);
}

}  // namespace
