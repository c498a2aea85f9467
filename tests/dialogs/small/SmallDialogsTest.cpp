/*
 * Runs the map's small dialogs: missing stars, rating, more games and the connection notice. Press
 * taps a button by name and lets time pass, and Open calls one of the app's create methods
 * directly. The results are read from the number of open dialogs, the profile's flags, what is in
 * sight and the addresses the device was asked to open. Settings that a dialog reads are filled in
 * before Start.
 */
#include "core/dialog/Dialog.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"
#include "tests/play/GameTest.h"
#include "tools/playtest/Sight.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SmallDialogsTest : public GameTest {
protected:
    void Press(const std::string& button, double seconds) {
        m_driver.Tap(button);
        m_driver.Wait(seconds);
    }

    // Takes the create method itself as a member pointer, and T follows from its return type, so
    // one helper serves dialogs of different classes. The wait lets the dialog finish its
    // entrance.
    template <class T>
    void Open(T* (GameApp::*create)()) {
        (App().*create)();
        m_driver.Wait(1.5);
    }

    const std::vector<std::string>& Opened() { return m_driver.Device().OpenedUrls(); }
    // This button belongs to the map, but the stars dialog borrows it, with a caption of its own,
    // while it is open.
    static engine::Object& PlayButton() { return *App().m_mapBoard->m_buttonPlay; }
    static std::string PlayCaption() { return PlayButton().Find<engine::Label>("text_label")->Text(); }
};

TEST_F(SmallDialogsTest, TheStarsDialogGivesThePlayButtonBackWhicheverWayItIsLeft) {
    Start();
    m_driver.Wait(2);
    const std::string levelCaption = PlayCaption();
    // Caption, parent layer and position are checked together, because a button given back with
    // only some of them restored would still look or behave wrong on the map.
    const auto expectButtonIsTheMapsAgain = [&] {
        EXPECT_EQ(App().GetDialogsCount(), 0);
        EXPECT_EQ(PlayCaption(), levelCaption);
        EXPECT_EQ(PlayButton().Parent(), &App().m_mapBoard->MapHudLayer());
        EXPECT_TRUE(App().m_mapBoard->IfButtonPlayOnInitialPos());
    };

    Press("button_stars", 1.5);
    ASSERT_TRUE(App().GetDialog(DialogTypes::NOT_ENOUGHT_STARS_DIALOG));
    EXPECT_EQ(PlayCaption(), "Play");
    Press("button_play", 2);
    ASSERT_TRUE(App().GetDialog(DialogTypes::LEVEL_START_DIALOG));
    // One dialog in all: the stars dialog has gone and did not stay open beneath the level start.
    EXPECT_EQ(App().GetDialogsCount(), 1);
    Press("button_close", 3);
    expectButtonIsTheMapsAgain();

    Press("button_stars", 1.5);
    Press("button_close", 2);
    expectButtonIsTheMapsAgain();
    // The returned button must also work as the map's own and lead to the level start.
    Press("button_play", 1);
    EXPECT_TRUE(App().GetDialog(DialogTypes::LEVEL_START_DIALOG));
}

TEST_F(SmallDialogsTest, TheStarsDialogComesBackIntoSightAfterTheStore) {
    Start();
    Open(&GameApp::CreateNotEnoughtStarsDialog);
    App().CreateStoreDialog(0);
    m_driver.Wait(1.5);
    EXPECT_FALSE(playtest::FindVisible("not_enoght_stars_dialog/board/button_close"));

    // Both dialogs have a button of this name. The one in the stars dialog is out of sight now, so
    // the tap reaches the store's.
    Press("button_close", 2);
    EXPECT_EQ(App().GetDialogsCount(), 1);
    const engine::Object* close = playtest::FindVisible("not_enoght_stars_dialog/board/button_close");
    ASSERT_TRUE(close);
    EXPECT_TRUE(playtest::IsTappable(*close));
}

TEST_F(SmallDialogsTest, InPersianTheWayToAStarReadsFromTheRight) {
    Start({.flags = {{"force_lang", "_fa"}}});
    Open(&GameApp::CreateNotEnoughtStarsDialog);
    // World x is zero at the middle of the screen, so the cards lie on the right and the clue on
    // the left.
    EXPECT_GT(playtest::FindVisible("board/cards")->WorldPosition().x, 0);
    EXPECT_LT(playtest::FindVisible("board/clue")->WorldPosition().x, 0);
}

TEST_F(SmallDialogsTest, OnlyAGoodMarkLeadsToTheStorePage) {
    m_driver.Settings().storePageUrl = "https://example.com/game";
    Start();
    Open(&GameApp::CreateRateDialog);
    Press("star_3", 0.3);
    // This second tap comes too late: the first mark stands, so star 3 is filled and star 4 is
    // not.
    Press("star_5", 0.8);
    EXPECT_TRUE(playtest::FindVisible("star_3/star_full_image"));
    EXPECT_FALSE(playtest::FindVisible("star_4/star_full_image"));
    m_driver.Wait(2);
    EXPECT_EQ(App().GetDialogsCount(), 0);
    EXPECT_EQ(Profile().GetFlag("was_rate"), "");

    Open(&GameApp::CreateRateDialog);
    // The flag is stored within 1.3 seconds, but the page opens only later. Checking between the
    // two pins down that order.
    Press("star_4", 1.3);
    EXPECT_EQ(Profile().GetFlag("was_rate"), "yes");
    EXPECT_THAT(Opened(), IsEmpty());
    m_driver.Wait(0.5);
    EXPECT_THAT(Opened(), ElementsAre("https://example.com/game"));
}

TEST_F(SmallDialogsTest, AGameOpensItsOwnPageIfItHasOne) {
    // The slots go with the buttons game_1 to game_5. Empty ones have no page, so game_2 closes
    // the dialog and opens nothing, while game_4 opens the fourth.
    m_driver.Settings().otherGameUrls = {"https://example.com/1", "", "", "https://example.com/4", ""};
    Start();
    for (const char* button : {"game_2", "button_close", "game_4"}) {
        Open(&GameApp::CreateMoreGamesDialog);
        Press(button, 1.5);
        EXPECT_EQ(App().GetDialogsCount(), 0) << button;
    }
    EXPECT_THAT(Opened(), ElementsAre("https://example.com/4"));
}

TEST_F(SmallDialogsTest, TheConnectionNoticeClosesOnOk) {
    Start();
    Open(&GameApp::CreateNoInternetDialog);
    EXPECT_EQ(playtest::FindVisible("button_close/text_label")->Get<engine::Label>()->Text(), "OK");
    Press("button_close", 1.5);
    EXPECT_EQ(App().GetDialogsCount(), 0);
}

}  // namespace
