/*
 * Presses the buttons around the table and checks what they cost, change and leave on the screen.
 * StartRich gives a settled table with two cards and enough coins for the tests that buy
 * something, and Press lets each answer play out. The joker test during the deal starts its level
 * differently, because it has to act before the table takes input. The last test repeats on two
 * screen shapes and looks at the drawn images themselves.
 */
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "tests/table/TableTest.h"
#include "tools/playtest/TableSight.h"

namespace {

class TableHudTest : public TableTest {
protected:
    using TableTest::TableTest;

    void StartRich() {
        Start({.attributes = R"(coins="9000")", .flags = {{"linear_level_stars_mode", "30"}}});
        StartLevel({{"7_clubs", -200}, {"king_clubs", 200}});
        Settle();
    }

    void Press(std::string_view button) {
        m_driver.Tap(button);
        Settle();
    }
};

TEST_F(TableHudTest, AJokerIsPaidForOnceAndItsPriceRises) {
    StartRich();
    Profile().ChangeBoosterCount("joker", -Profile().GetBoosterCount("joker"));
    Press("button_joker");
    Press("button_joker");
    EXPECT_EQ(OpenCard(), "joker_joker");
    // Two presses, one payment: 9000 less 2000. While a joker lies open the second press costs
    // nothing, though the label already shows the next price.
    EXPECT_EQ(Profile().m_coins, 7000);
    EXPECT_EQ(Table().m_buttonJoker->FindBelow("cost_back/text_label")->Get<engine::Label>()->Text(), "2 500");
}

TEST_F(TableHudTest, TheJokerWaitsForTheFirstCardOfTheDeck) {
    Start({.attributes = R"(coins="9000")", .flags = {{"linear_level_stars_mode", "30"}}});
    // A long pile takes long to show, and the joker is offered meanwhile.
    SetNextLevel(LevelXml({{"7_clubs", -200}, {"king_clubs", 200}}, 30));
    // StartLevel would wait until the table takes input, and by then the moment under test is
    // over.
    App().SwitchActiveBoardToGameBoard(0);
    ASSERT_TRUE(m_driver.WaitUntil([] { return Table().m_wasOpenUpperCardsOnStart; }));
    m_driver.Wait(0.9);
    // Keeps tapping every 0.05 seconds until the deck has unfolded, so that some tap falls into
    // any short gap in which the joker could get in the way.
    for (; !TableDeck().m_deckUnfoldFinished; m_driver.Wait(0.05)) m_driver.Tap(*Table().m_buttonJoker);
    WaitForTable();
    EXPECT_THAT(playtest::FindTableFaults(Table()), testing::IsEmpty());
}

TEST_F(TableHudTest, TheSharedOptionsAnswerOnceAndOfferTheExit) {
    StartRich();
    Press("button_options");
    Press("button_sound");
    // A second answer to the same press would turn the sound on again.
    EXPECT_TRUE(Profile().IsSoundDisabled());
    EXPECT_FALSE(App().m_mapBoard->MapHudLayer().FindBelow("button_lang")->IsActive());
    Press("button_exit");
    EXPECT_NE(App().GetDialog(DialogTypes::EXIT_TO_MAP_DIALOG), nullptr);
}

TEST_F(TableHudTest, TheAdPanelGivesOneCardAndLeaves) {
    StartRich();
    const auto pile = TableDeck().m_deckCards.size();
    Press("button_ad_card");
    EXPECT_EQ(TableDeck().m_deckCards.size(), pile + 1);
    // The middle of the screen is zero, so with a height of 1080 the bottom edge is at -540. The
    // panel's upper edge must lie below that.
    EXPECT_LT(Table().m_hudLayer->Find("ad_card_panel")->WorldRect().max.y, -engine::ScreenSize().y / 2);
}

class TableHudShapeTest : public TableHudTest, public testing::WithParamInterface<platform::Size> {
protected:
    // The parameter can already be read in the constructor, so the game starts with a window of
    // that shape.
    TableHudShapeTest() : TableHudTest(GetParam()) {}
};

TEST_P(TableHudShapeTest, NothingOfTheHudShowsOnTheMap) {
    StartRich();
    // The side task and the end-turn button are brought out on purpose, so that they too must
    // leave with the rest.
    Table().m_additionalTask->SetBoardHaveTask(true);
    Table().ShowEndTurnButton();
    App().SwitchGameBoardToMapBoard(0);
    Settle();
    const float edge = engine::ScreenSize().y / 2;
    for (const auto* image : Table().m_hudLayer->GetAllBelow<engine::Image>(engine::Among::Active)) {
        const engine::Rect rect = image->GetObject().WorldRect();
        // An image has to be wholly above or below the screen. One that only moved off sideways
        // would fail here.
        EXPECT_TRUE(rect.min.y >= edge || rect.max.y <= -edge) << image->GetObject().Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TableHudShapeTest,
                         testing::Values(platform::Size{1024, 768}, platform::Size{2520, 1080}));

}  // namespace
