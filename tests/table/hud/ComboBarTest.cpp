/*
 * Plays one long run of cards and checks what the combo bar counts, pays and shows. StartRun lays
 * out sevens and eights by turns, and Take removes them in that order, keeping its place between
 * calls. A run can therefore be split into several steps with different pauses. The pauses matter,
 * because a prize needs time to arrive and the bar time to reset.
 */
#include "table/hud/ComboBar.h"

#include <fmt/core.h>

#include "table/deck/DeckCard.h"
#include "tests/table/TableTest.h"

namespace {

class ComboBarTest : public TableTest {
protected:
    static constexpr int kRunLength = 17;

    /// Sevens and eights by turns, all uncovered, and a king that stays.
    void StartRun(int lossesInARow = 0) {
        Start({.attributes = R"(coins="9000")", .flags = {{"lose_sequence_for_joker", std::to_string(lossesInARow)}}});
        // The king fits neither a seven nor an eight, so it stays to the end and the level is not
        // won during the run.
        std::string xml =
            R"(<Level deck_cards_count="5"><Object image="king_clubs" center_pos="1330 500" render_queue="1"/>)";
        // Nine cards to a row: card 10 lands at 280 500. The second row has eight and ends at x
        // 1180, one step before the king.
        for (int i = 0; i < kRunLength; ++i) {
            xml += fmt::format(R"(<Object image="{}" center_pos="{} {}" render_queue="1"/>)", RunCard(i),
                               130 + i % 9 * 150, 300 + i / 9 * 200);
        }
        StartLevelXml(xml + "</Level>");
        // The run begins with a seven, which needs an eight or a six under it.
        SetOpenCard("8_clubs");
    }

    void Take(int count, float pause = 0.7f) {
        for (int i = 0; i < count; ++i) {
            // Many cards share a name, and the first one still on the table is tapped. m_taken
            // decides whether a seven or an eight is next.
            TapCard(RunCard(m_taken++));
            Settle(pause);
        }
    }

    static std::string_view RunCard(int i) { return i % 2 == 0 ? "7_hearts" : "8_spades"; }
    static ComboBar& Bar() { return *Table().m_comboBar; }
    static int PileSize() { return static_cast<int>(TableDeck().m_deckCards.size()); }
    static auto JokersInPile() {
        return std::ranges::count_if(TableDeck().m_deckCards,
                                     [](const DeckCard* card) { return card->m_name == "joker"; });
    }

    int m_taken = 0;
};

TEST_F(ComboBarTest, PaysTwoCardsAndThenJokersForEverShorterRuns) {
    StartRun();
    // The three runs use 15 of the 17 cards. The jokers are the total in the pile, so only the
    // third prize is one. The last two widths are equal: the bar gets no shorter after that.
    const struct {
        int run, jokers;
        float nextWidth;
    } prizes[] = {{6, 0, 300}, {5, 0, 250}, {4, 1, 250}};
    for (const auto& prize : prizes) {
        const int pile = PileSize();
        // One card short of the run must not pay anything yet.
        Take(prize.run - 1);
        EXPECT_EQ(PileSize(), pile);
        Take(1, 3);
        EXPECT_EQ(PileSize(), pile + 1);
        EXPECT_EQ(JokersInPile(), prize.jokers);
        EXPECT_FLOAT_EQ(Bar().m_back->Size().x, prize.nextWidth);
    }
}

TEST_F(ComboBarTest, ThreeLossesMakeOnlyTheFirstPrizeAJokerAndAHastyCardCountsTowardTheNext) {
    StartRun(3);
    Take(5);
    // The sixth card earns the prize, and the next is taken before the bar has reset.
    Take(1, 0.1f);
    ASSERT_TRUE(Bar().m_waitResetProgress);
    Take(1, 3);
    EXPECT_EQ(Bar().m_countNow, 1);
    // The seventh card is a seven of hearts, so the first point is red.
    EXPECT_TRUE(Bar().m_points[0]->Find("red")->IsActive());
    EXPECT_EQ(JokersInPile(), 1);
    // Together with the hasty card this completes the second run of five. The joker count stays at
    // 1, so this prize was an ordinary card.
    Take(4, 3);
    EXPECT_EQ(Bar().m_countForPrize, 4);
    EXPECT_EQ(JokersInPile(), 1);
}

TEST_F(ComboBarTest, ADrawEmptiesTheBarUnlessShieldedAndUndoRefillsItInItsColours) {
    StartRun();
    Take(2);
    TapDeck();
    Settle();
    EXPECT_EQ(Bar().m_countNow, 0);
    EXPECT_FALSE(Bar().m_points[0]->Find("red")->IsActive());

    m_driver.Tap("button_undo");
    Settle();
    EXPECT_EQ(Bar().m_countNow, 2);
    // The cards taken were a seven of hearts and an eight of spades. The points must return in
    // that order of colours, not only in number.
    EXPECT_TRUE(Bar().m_points[0]->Find("red")->IsActive());
    EXPECT_TRUE(Bar().m_points[1]->Find("black")->IsActive());

    Bar().ApplayComboShield(true);
    TapDeck();
    Settle();
    EXPECT_EQ(Bar().m_countNow, 2);
}

}  // namespace
