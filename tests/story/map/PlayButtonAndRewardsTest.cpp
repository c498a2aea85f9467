/*
 * Checks the play button of the map and the flight of stars and coins to the counters at the top.
 * The fixture's constructor starts the game with 100 coins at level 12, so these numbers underlie
 * the expected captions and sums. Rewards are launched straight on the board from throwaway prize
 * objects, without playing a level.
 */
#include "core/dialog/Dialog.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"
#include "tests/play/GameTest.h"

namespace {

class MapPlayTest : public GameTest {
protected:
    MapPlayTest() {
        Start({.attributes = R"(coins="100" time_from_offer="0")", .flags = {{"linear_level_stars_mode", "12"}}});
        m_driver.Wait(1);
    }

    static MapBoard& Map() { return *App().m_mapBoard; }
    static std::string Caption() { return Map().m_buttonPlay->Find<engine::Label>("text_label")->Text(); }
    static engine::Object& NewPrize() { return engine::Object::Create("prize", Map().m_dialogsLayer); }
};

TEST_F(MapPlayTest, ThePlayButtonMakesWayForItsDialogAndComesBack) {
    EXPECT_EQ(Caption(), "Level 12");
    m_driver.Tap("button_play");
    m_driver.Wait(2);
    ASSERT_NE(App().GetDialog(DialogTypes::LEVEL_START_DIALOG), nullptr);
    // The origin is the middle of the screen, so this puts the button's top edge below the bottom
    // of the screen.
    EXPECT_LT(Map().m_buttonPlay->WorldRect().max.y, -engine::ScreenSize().y / 2);
    m_driver.Tap("button_close");
    m_driver.Wait(3);
    EXPECT_TRUE(Map().IfButtonPlayOnInitialPos());
}

TEST_F(MapPlayTest, ABorrowedCaptionWidensTheButtonButNeverNarrowsIt) {
    EXPECT_EQ(Map().m_buttonPlay->Size().x, 358);
    Map().SmoothChangePlayButtonTextToText("A much longer caption");
    const float width = Map().m_buttonPlay->Size().x;
    EXPECT_GT(width, 500);
    m_driver.Wait(1);
    Map().SmoothChangePlayButtonTextToText("Go");
    m_driver.Wait(1);
    EXPECT_EQ(Caption(), "Go");
    EXPECT_EQ(Map().m_buttonPlay->Size().x, width);
}

TEST_F(MapPlayTest, RewardsCountWhenTheyLand) {
    Profile().ChangeStarsCount(1, true);
    Map().StartFlyStarToHud(NewPrize());
    engine::Object& coin = NewPrize();
    // Both flights share one prize, and the second carries 0 coins, so the sum must end at 100 +
    // 120 = 220.
    Map().StartFlyCoinsFromWinDialogToHud(coin, 120, true, true);
    Map().StartFlyCoinsFromWinDialogToHud(coin, 0, false, true);
    m_driver.Wait(0.5);
    EXPECT_EQ(Profile().m_coins, 100);
    EXPECT_EQ(Profile().m_starsToDraw, 0);
    m_driver.Wait(3);
    EXPECT_EQ(Profile().m_coins, 220);
    EXPECT_EQ(Profile().m_starsToDraw, 1);
    EXPECT_THAT(SavedXml(), testing::HasSubstr(R"(coins="220")"));
    EXPECT_EQ(Map().m_dialogsLayer->Find("prize"), nullptr);
}

TEST_F(MapPlayTest, CoinsInFlightSurviveACrashAQuitAndAReload) {
    // The save must hold the full sum after 0.2 seconds, long before landing, or a restart here
    // would lose it.
    Map().StartFlyCoinsFromWinDialogToHud(NewPrize(), 120, false, false);
    m_driver.Wait(0.2);
    EXPECT_THAT(SavedXml(), testing::HasSubstr(R"(coins="220")"));
    Restart();
    EXPECT_EQ(Profile().m_coins, 220);

    Map().StartFlyCoinsToHud(NewPrize(), 50, true, "level_start_ad");
    // The reload replaces the map in mid-flight, and the 50 coins must still arrive: 220 + 50 =
    // 270.
    App().StartLoadScene("map", false);
    m_driver.Wait(3);
    EXPECT_EQ(Profile().m_coins, 270);
}

}  // namespace
