/*
 * Checks whether a level ends in a win or a loss, above all when the end-turn button, the exit or
 * an unfinished task meets a table that is just being cleared. Most tests bring the table to its
 * last move, act while it is still under way, and after Settle look at the open dialog. The
 * lose_sequence flag shows whether a loss was counted as well.
 */
#include "core/dialog/Dialog.h"
#include "core/profile/Economy.h"
#include "engine/render/Canvas.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "tests/table/TableTest.h"

namespace {

class EndingTest : public TableTest {
protected:
    EndingTest() { Start({.attributes = R"(coins="9000")", .flags = {{"linear_level_stars_mode", "5"}}}); }

    static bool IsOpen(DialogTypes type) { return App().GetDialog(type) != nullptr; }
    static bool IsWon() { return IsOpen(DialogTypes::WIN_DIALOG); }
    static bool IsLost() { return IsOpen(DialogTypes::LOSE_DIALOG); }

    static void SetUnmeetableTask() {
        // The task names ranks that none of the tables using it contain, so clearing them leaves
        // it unfinished.
        Profile().SetFlag("add_task", "2_3_4");
        Table().m_additionalTask->SetBoardHaveTask(true);
    }

    void EmptyTheDeck() {
        while (!TableDeck().m_deckCards.empty()) {
            TapDeck();
            // The deck refuses a tap while its last card is still turning, so each one gets a
            // second to finish.
            Settle(1);
        }
    }
};

TEST_F(EndingTest, AnEmptyDeckLosesOnlyWhenThePlayerEndsTheGame) {
    StartLevel({{"7_clubs"}}, 1);
    EmptyTheDeck();
    Settle();
    EXPECT_EQ(App().GetDialogsCount(), 0);
    m_driver.Tap("button_end_turn");
    Settle();
    EXPECT_TRUE(IsLost());
    EXPECT_EQ(Profile().GetIntFlag("lose_sequence"), 1);
}

TEST_F(EndingTest, EndTurnCannotLoseATableWhoseLastCardIsInTheAir) {
    StartLevel({{"7_clubs"}}, 1);
    EmptyTheDeck();
    SetOpenCard("8_clubs");
    TapCard("7_clubs");
    // No Settle comes before this tap, so the 7 is still on its way. The loss must neither show
    // nor be counted.
    m_driver.Tap("button_end_turn");
    Settle();
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(Profile().GetIntFlag("lose_sequence"), 0);
}

TEST_F(EndingTest, EndTurnCannotLoseATableThatAKeyIsClearing) {
    StartLevel({{"card_key", -300}, {"card_lock", 300}}, 1);
    EmptyTheDeck();
    TapCard(*Table().m_cards.front());
    m_driver.Tap("button_end_turn");
    Settle(5);
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(Profile().GetIntFlag("lose_sequence"), 0);
}

TEST_F(EndingTest, TheExitDoesNotOpenUnderAComingWin) {
    StartLevel({{"card_key", -300}, {"card_lock", 300}});
    TapCard(*Table().m_cards.front());
    m_driver.Tap("button_options");
    m_driver.Wait(1);
    m_driver.Tap("button_exit");
    Settle(5);
    EXPECT_TRUE(IsWon());
    EXPECT_FALSE(IsOpen(DialogTypes::EXIT_TO_MAP_DIALOG));
}

TEST_F(EndingTest, ASpyglassThatLeavesLastWinsTheLevel) {
    StartLevel({{"card_spyglass_2", -300}, {"7_clubs", 300}});
    Settle();
    SetOpenCard("8_clubs");
    TapCard("7_clubs");
    // The 7 was the last card that could be taken; the spyglass then leaves by itself, and that
    // too has to end the level.
    Settle(6);
    EXPECT_TRUE(IsWon());
}

TEST_F(EndingTest, AStungunThatClearsTheTableLosesAnUnfinishedTask) {
    StartLevel({{"card_stungun", -300}, {"card_stungun_battery", 0}, {"7_clubs", 300}});
    SetUnmeetableTask();
    // The battery sets off the stungun, which clears the table without the player taking the 7.
    TapCard("stungunbattery");
    Settle(8);
    EXPECT_TRUE(IsLost());
}

TEST_F(EndingTest, AnUnfinishedTaskLosesAgainAfterAContinueAndWinsOncePaidFor) {
    StartLevel({{"7_clubs"}});
    SetUnmeetableTask();
    SetOpenCard("8_clubs");
    TapCard("7_clubs");
    Settle();
    ASSERT_TRUE(IsLost());

    App().GetDialog(DialogTypes::LOSE_DIALOG)->Close(0);
    // The level goes on with five more cards, but the table is still empty and the task
    // unfinished, so the second loss comes without a move.
    Table().AddCardsToTheDeck(5, false, true, true);
    Settle(5);
    ASSERT_TRUE(IsLost());
    EXPECT_EQ(Profile().GetIntFlag("lose_sequence"), 2);

    Settle();
    m_driver.Tap("button_continue");
    Settle();
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(Profile().m_coins, 9000 - Globals::gCompleteAdditionalTaskCost);
}

TEST_F(EndingTest, AWideTableTakesItsBordersAlongAndTheNextBringsThemBack) {
    const std::string wide = LevelXml({{"7_clubs"}, {"9_hearts", 1300}}, 1);
    StartLevelXml(wide);
    // The same object is checked again after the next level has started, so the table has to keep
    // it between levels.
    const engine::Object& border = *Table().GetObject().Find("table_back_layer/right_border");
    ASSERT_TRUE(border.IsActive());
    EmptyTheDeck();
    m_driver.Tap("button_end_turn");
    Settle();
    m_driver.Tap("button_close");
    Settle(4);
    ASSERT_TRUE(IsOpen(DialogTypes::LEVEL_START_DIALOG));
    EXPECT_FALSE(border.IsActive());

    SetNextLevel(wide);
    m_driver.Tap("button_play");
    Settle();
    WaitForTable();
    EXPECT_TRUE(border.IsActive());
    // Being active is not enough: a border left faded out would still be invisible.
    EXPECT_EQ(border.Get<engine::CanvasGroup>()->Alpha(), 1);
}

}  // namespace
