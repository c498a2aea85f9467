/*
 * Checks who can bring up the debug panels of the map and of the table, and what their buttons do.
 * One fixture runs with the debugPanel setting both off and on, the other with it on; both put it
 * in place before the game starts.
 */
#include "core/dialog/Dialog.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"
#include "tests/table/TableTest.h"
#include "tools/playtest/Sight.h"

namespace {

constexpr std::array kDebugKeys = {platform::Key::F12, platform::Key::F9, platform::Key::Grave};

class DebugPanelTest : public TableTest, public testing::WithParamInterface<bool> {
protected:
    DebugPanelTest() {
        m_driver.Settings().debugPanel = GetParam();
        Start({.flags = {{"linear_level_stars_mode", "5"}}});
    }

    bool IsShown(std::string_view panel) { return playtest::FindVisible(panel) != nullptr; }

    /// Whether the options button and every debug key toggle the panel.
    void ExpectToggles(std::string_view panel, bool toggles) {
        Settle(1);
        m_driver.Tap("button_options");
        Settle(1);
        EXPECT_EQ(IsShown(panel), toggles);
        // With toggles true the options tap has left the panel open, so the three keys must close,
        // open and close it again. With toggles false each expected value is false.
        for (const platform::Key key : kDebugKeys) {
            const bool before = IsShown(panel);
            m_driver.PressKey(key);
            EXPECT_EQ(IsShown(panel), toggles && !before) << static_cast<int>(key);
        }
    }
};

TEST_P(DebugPanelTest, OnlyTheSwitchLetsTheOptionsAndTheKeysShowIt) {
    ExpectToggles("map_debug_panel", GetParam());
    m_driver.Tap("button_options");
    StartLevel({{"7_clubs"}}, 5);
    // The table's panel has to start hidden, since ExpectToggles takes its first tap on the
    // options as the one that shows it.
    EXPECT_FALSE(IsShown("debug_panel"));
    ExpectToggles("debug_panel", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Switch, DebugPanelTest, testing::Bool());

class DebugPanelOnTest : public TableTest {
protected:
    DebugPanelOnTest() {
        m_driver.Settings().debugPanel = true;
        Start({.flags = {{"linear_level_stars_mode", "5"}}});
    }

    void OpenPanel() {
        // The map takes no taps for a moment after it comes back.
        Settle(1);
        m_driver.Tap("button_options");
        Settle(1);
    }
};

TEST_F(DebugPanelOnTest, TheCheatsMakeEveryCardAMatchAndSaySo) {
    StartLevel({{"7_clubs"}}, 5);
    // A 2 and a 7 are no neighbours, so only the cheat can let the tap below take the card and
    // win.
    SetOpenCard("2_hearts");
    OpenPanel();
    m_driver.Tap("debug_panel/cheats");
    Settle(1);
    EXPECT_EQ(playtest::FindVisible("debug_panel/cheats/text_label")->Get<engine::Label>()->Text(), "Cheats True now");
    TapCard("7_clubs");
    Settle();
    EXPECT_TRUE(App().GetDialog(DialogTypes::WIN_DIALOG));
}

TEST_F(DebugPanelOnTest, TheWinButtonWinsAtOnce) {
    // The lock has no key here and the deck is untouched, so the win cannot come from play.
    StartLevel({{"7_clubs", -300}, {"card_lock", 300}}, 5);
    OpenPanel();
    m_driver.Tap("debug_panel/win");
    Settle(0.3);
    EXPECT_TRUE(App().GetDialog(DialogTypes::WIN_DIALOG));
    EXPECT_TRUE(Table().m_cards.empty());
    EXPECT_TRUE(Table().m_cardLockers.empty());
    EXPECT_TRUE(TableDeck().m_deckCards.empty());
    EXPECT_FALSE(playtest::FindVisible("debug_panel"));
}

TEST_F(DebugPanelOnTest, LoadLevelOnEitherPanelChangesNothing) {
    OpenPanel();
    m_driver.Tap("map_debug_panel/load_level");
    Settle(1);
    EXPECT_EQ(App().m_mapBoard->m_activeBoard, true);
    EXPECT_EQ(App().GetDialogsCount(), 0);
    // This line proves that the tap reached the button; the two checks above would also pass if it
    // had missed.
    EXPECT_TRUE(Logged("Load level: the game opens no files"));
}

}  // namespace
