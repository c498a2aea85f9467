/*
 * Plays the dialogs around a level in a running game: level start, win, lose and leaving. The
 * tests tap real buttons, wait for the next dialog and then compare coins, credit, hearts and
 * boosters in the profile. WaitForDialog stores the dialog it found, and Press, Shows and TextOf
 * work on that one, so each new dialog has to be waited for first. Coins chosen for boosters are
 * held as credit until the level begins.
 */
#include "core/profile/Economy.h"
#include "dialogs/level/StartBoosters.h"
#include "dialogs/level/WinDialog.h"
#include "engine/base/Time.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"
#include "tests/table/TableTest.h"

namespace {

using enum DialogTypes;
using testing::ElementsAre;

class LevelDialogsTest : public TableTest {
protected:
    void StartAtLevel(int level, int coins) {
        Start({.attributes = "coins=\"" + std::to_string(coins) + "\"",
               .flags = {{"linear_level_stars_mode", std::to_string(level)}}});
    }

    // Waits until the dialog exists and has finished its opening, then a little longer. A failed
    // wait leaves only this helper, with m_dialog still at its former value.
    void WaitForDialog(DialogTypes type) {
        ASSERT_TRUE(m_driver.WaitUntil([type] { return App().GetDialog(type) && !App().GetDialog(type)->m_onShow; }));
        m_dialog = App().GetDialog(type);
        m_driver.Wait(0.3);
    }

    /// A button of the dialog that was waited for last.
    void Press(std::string_view button, double thenWait = 0.4) {
        m_driver.Tap(*m_dialog->GetObject().FindBelow(button));
        m_driver.Wait(thenWait);
    }

    // A path that does not exist counts as not shown, just like a hidden object.
    bool Shows(std::string_view path) const {
        const engine::Object* object = m_dialog->GetObject().FindBelow(path);
        return object && object->IsActiveInScene();
    }

    // The path must exist and carry a label; unlike Shows, this does not check.
    std::string TextOf(std::string_view path) const {
        return m_dialog->GetObject().FindBelow(path)->Get<engine::Label>()->Text();
    }

    void OpenLevelStart() {
        m_driver.Wait(1);
        m_driver.Tap("button_play");
        WaitForDialog(LEVEL_START_DIALOG);
    }

    /// Leaves that many cards in the deck.
    void Win(int deckCards) {
        // Deals one card more than wanted, and the loop then opens cards until the wanted number
        // is left.
        StartLevel({{"7_clubs"}}, deckCards + 1);
        while (std::ssize(TableDeck().m_deckCards) > deckCards) {
            TapDeck();
            Settle(1);
        }
        // An open eight lets the seven be taken, and as the only card on the table it ends the
        // level.
        SetOpenCard("8_hearts");
        TapCard("7_clubs");
        WaitForDialog(WIN_DIALOG);
    }

    void WaitForCount() {
        // The cast needs the win dialog to be the last one waited for.
        ASSERT_TRUE(m_driver.WaitUntil([this] { return static_cast<WinDialog&>(*m_dialog).IsAnimFinished(); }));
    }

    void TapAnywhere() { m_driver.Tap(engine::Vec2(700, 200)); }

    void Lose() {
        StartLevel({{"7_clubs"}}, 1);
        EndTurn();
    }

    // Also used after a continue, to lose the same level again.
    void EndTurn() {
        RunOutOfMoves();
        WaitForDialog(LOSE_DIALOG);
    }

    static bool IsOnMap() { return App().m_mapBoard->m_activeBoard && App().m_dialogs.empty(); }

    engine::Ref<Dialog> m_dialog;
};

TEST_F(LevelDialogsTest, BoostersAreChargedOnceWhenTheLevelBegins) {
    StartAtLevel(9, 4000);
    // The call takes a difference, so 2 minus the present count sets the stock to 2.
    Profile().ChangeBoosterCount("joker_start", 2 - Profile().GetBoosterCount("joker_start"));
    OpenLevelStart();
    for (const char* button : {"button_rocket", "button_joker_start", "button_comboshield"}) Press(button);
    EXPECT_EQ(TextOf("button_joker_start/boosters_back/count_back/text_label"), "1");
    // The joker comes from stock, the other two cost 3500 together. Until the level begins that is
    // only credit and the coins stay at 4000.
    EXPECT_EQ(Profile().m_coinsCredit, 3500);
    EXPECT_EQ(Profile().m_coins, 4000);

    // A second press during the start must not charge again: 4000 - 3500 leaves 500.
    Press("button_play", 0.3);
    Press("button_play");
    WaitForTable();
    EXPECT_EQ(Profile().m_coins, 500);
    EXPECT_EQ(Profile().m_coinsCredit, 0);
    EXPECT_EQ(Profile().GetBoosterCount("joker_start"), 1);
}

TEST_F(LevelDialogsTest, AChoiceThatIsTakenBackOrWalkedAwayFromCostsNothing) {
    StartAtLevel(9, 2600);
    OpenLevelStart();
    Press("button_comboshield");
    // The second press takes the choice back and releases its credit.
    Press("button_comboshield");
    EXPECT_EQ(Profile().m_coinsCredit, 0);
    Press("button_rocket");
    Press("button_joker_start");
    EXPECT_TRUE(Shows("button_rocket/boosters_back/checker"));

    Press("button_close", 2);
    EXPECT_TRUE(IsOnMap());
    EXPECT_FALSE(Globals::gBoosterRocketsActive || Globals::gBoosterJokerActive || Globals::gBoosterComboShielActive);
    // Coins less credit is what can be spent, so this holds only if the credit was given back too.
    EXPECT_EQ(Profile().m_coins - Profile().m_coinsCredit, 2600);
    // The spending records must be undone as well, or the level would report costs that nobody
    // paid.
    for (const char* reason : {"rocket_coins", "joker_start_coins", "comboshield_coins", "coins"}) {
        EXPECT_EQ(Globals::gSpendInLevelResources[reason], 0) << reason;
    }
}

TEST_F(LevelDialogsTest, ALockedOrUnaffordableBoosterIsNotChosen) {
    // Level 7 is below the comboshield's unlock level 9, and 2000 coins pay for the rocket but not
    // for the joker as well.
    StartAtLevel(7, 2000);
    OpenLevelStart();
    EXPECT_FALSE(Shows("ad_panel"));
    Press("button_comboshield");
    EXPECT_EQ(TextOf("info_string/text_label"), "Unlocks at level 9");
    Press("button_rocket");
    Press("button_joker_start");
    EXPECT_TRUE(Globals::gBoosterRocketsActive);
    EXPECT_FALSE(Globals::gBoosterJokerActive || Globals::gBoosterComboShielActive);
}

TEST_F(LevelDialogsTest, WithoutAHeartNoLevelStartsButTheAdStillPays) {
    StartAtLevel(10, 0);
    // Takes away as many hearts as there are, leaving none.
    Profile().ChangeHeartsCount(-Profile().m_hearts);
    OpenLevelStart();
    Press("button_ad", 3);
    EXPECT_EQ(Profile().m_coins, 50);
    Press("button_play", 3);
    EXPECT_FALSE(Table().m_activeBoard);
}

TEST_F(LevelDialogsTest, AWinPaysForEachDeckCardAndCostsNoHeart) {
    StartAtLevel(1, 0);
    Win(4);
    TapAnywhere();
    m_driver.Wait(0.5);
    // A tap during the count speeds up game time instead of closing the dialog.
    EXPECT_GT(engine::Time().Scale(), 1);
    WaitForCount();
    // These tests see 50 with no card left, 75 with two and 120 with four, so later cards add more
    // than the first ones.
    EXPECT_EQ(TextOf("coins_count"), "120");
    EXPECT_FALSE(Shows("ad_panel"));

    TapAnywhere();
    m_driver.Wait(4);
    // The faster time must end with the dialog, or the map would run too fast.
    EXPECT_EQ(engine::Time().Scale(), 1);
    EXPECT_TRUE(IsOnMap());
    // After a restart the values come from the saved profile, so coins and heart were really
    // stored.
    Restart();
    EXPECT_EQ(Profile().m_coins, 120);
    EXPECT_EQ(Profile().m_hearts, 5);
}

TEST_F(LevelDialogsTest, TheWinAdIsPaidInFullWhenTheCountIsCutShort) {
    StartAtLevel(5, 0);
    Win(0);
    WaitForCount();
    m_services.ads.ending = RecordingAds::Ending::NoReward;
    Press("button_ad", 3);
    // Without a reward the sum stays at 50 and the dialog stays open, so the ad can be tried
    // again.
    EXPECT_EQ(TextOf("coins_count"), "50");
    ASSERT_FALSE(m_dialog->m_onClose);

    m_services.ads.ending = RecordingAds::Ending::Reward;
    Press("button_ad", 1.5);
    // The count is still climbing here, so the tap cuts it short; the 100 from the ad must be paid
    // nevertheless.
    EXPECT_NE(TextOf("coins_count"), "150");
    TapAnywhere();
    m_driver.Wait(4);
    EXPECT_EQ(Profile().m_coins, 150);
}

TEST_F(LevelDialogsTest, QuittingAtTheWinDialogKeepsItsCoins) {
    StartAtLevel(1, 0);
    Win(2);
    WaitForCount();
    // Restarts with the dialog still open: the coins are credited before the player dismisses it.
    Restart();
    EXPECT_EQ(Profile().m_coins, 75);
}

TEST_F(LevelDialogsTest, TheNextLevelFollowsAtOnceWhileStarsAreLacking) {
    StartAtLevel(5, 0);
    Win(0);
    WaitForCount();
    // With three stars still needed, the tap leads to the next level's start dialog instead of the
    // map.
    App().m_mapBoard->m_neededEstimateStarsCountForCompleteNAP = 3;
    TapAnywhere();
    WaitForDialog(LEVEL_START_DIALOG);
    EXPECT_TRUE(Table().m_activeBoard);
    Press("button_close", 2);
    EXPECT_TRUE(IsOnMap());
}

TEST_F(LevelDialogsTest, ALostLevelGoesOnFromStockThenForCoinsThenForAnAd) {
    StartAtLevel(5, 2100);
    Profile().ChangeBoosterCount("buy_5_cards", 1 - Profile().GetBoosterCount("buy_5_cards"));
    Lose();
    std::vector<std::size_t> deckSizes;
    for (const char* button : {"button_continue", "button_continue", "button_ad"}) {
        // Lose has already ended the first turn, so only the later rounds need to end one.
        if (!deckSizes.empty()) EndTurn();
        Press(button, 5);
        deckSizes.push_back(TableDeck().m_deckCards.size());
    }
    // Stock and coins give five cards and the ad three; one of them is opened each time, leaving
    // 4, 4 and 2.
    EXPECT_THAT(deckSizes, ElementsAre(4, 4, 2)) << "one of the new cards is opened";
    EXPECT_EQ(Profile().GetBoosterCount("buy_5_cards"), 0);
    // The second continue cost 2000 of the 2100 coins. Using the stock first did not raise that
    // price.
    EXPECT_EQ(Profile().m_coins, 100) << "the stock did not raise the price";

    EndTurn();
    // The continue paid with coins did raise the price, to 2500. With 100 coins the press does
    // nothing and the dialog stays.
    EXPECT_EQ(TextOf("buy_5_cards_icon/cost_back/text_label"), "2 500");
    Press("button_continue");
    EXPECT_FALSE(m_dialog->m_onClose);
    EXPECT_EQ(Profile().m_coins, 100);
}

TEST_F(LevelDialogsTest, GivingUpCostsTheHeartAndOffersAnotherTry) {
    StartAtLevel(5, 0);
    Lose();
    Press("button_close");
    WaitForDialog(LEVEL_START_DIALOG);
    EXPECT_EQ(Profile().m_hearts, 4);
    Press("button_play", 2);
    WaitForTable();
    // The new try takes its heart as the level starts: 5, then 4 after giving up, then 3.
    EXPECT_EQ(Profile().m_hearts, 3);
    EXPECT_TRUE(App().m_dialogs.empty());
}

TEST_F(LevelDialogsTest, LeavingALevelHasToBeConfirmed) {
    StartAtLevel(5, 0);
    StartLevel({{"7_clubs"}});
    Settle();
    m_driver.Tap("button_options");
    m_driver.Wait(1);
    // The options are opened just once, so the exit button must still be there after the first
    // dialog is closed.
    const auto askToLeave = [this] {
        m_driver.Tap("button_exit");
        WaitForDialog(EXIT_TO_MAP_DIALOG);
    };
    askToLeave();
    EXPECT_TRUE(Shows("hearts"));
    Press("button_close", 2);
    // Declining returns to the same level with its card still on the table.
    EXPECT_TRUE(Table().m_activeBoard && FindCard("7_clubs"));

    askToLeave();
    Press("button_to_map", 4);
    EXPECT_TRUE(IsOnMap());
    EXPECT_EQ(Profile().m_hearts, 4);
}

}  // namespace
