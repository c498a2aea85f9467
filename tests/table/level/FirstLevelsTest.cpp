/*
 * Checks that the shipped opening levels suit the lessons given on them. For three of them a
 * search plays through the possible lines without touching the table: the cards left are a set of
 * bits, and positions and ranks are read from the loaded board. Another test plays level one by
 * taps, from the map to the win dialog. The last one loads several levels in turn and looks only
 * at the first locker of a new kind.
 */
#include <bitset>

#include "dialogs/tutorial/TutorialDialog.h"
#include "engine/Engine.h"
#include "table/rules/CardRules.h"
#include "tests/table/TableTest.h"

namespace {

/// The levels that teach the game. Their tutorials rely on what lies where.
class FirstLevelsTest : public TableTest {
protected:
    /// By index into the table's cards.
    using CardSet = std::bitset<22>;

    // Starts with all 22 bits and shifts out those without a card: 20 cards shift by 2 and leave
    // bits 0 to 19. The table must hold no more cards than the set has bits, or the unsigned
    // difference wraps.
    static CardSet AllCards() { return CardSet().flip() >> (CardSet().size() - Table().m_cards.size()); }

    static bool IsUncovered(std::size_t index, CardSet left) {
        const auto& cards = Table().m_cards;
        // Later cards lie on top, so only higher indexes can cover this one. Cards already taken
        // in the searched line no longer count.
        for (std::size_t above = index + 1; above < cards.size(); ++above) {
            if (left[above] && GameBoard::IsIntersect(*cards[index], *cards[above])) return false;
        }
        return left[index];
    }

    /// What is left at the end of each line of play onto that rank.
    static std::vector<CardSet> EndsOfAllLines(std::string_view rank, CardSet left) {
        // Tries each uncovered card that fits the rank, takes it out of a copy of the set and goes
        // on from that card's rank. Where nothing fits, the set itself is the end, so the result
        // is never empty. The same end can appear more than once, as different orders may take the
        // same cards.
        std::vector<CardSet> ends;
        for (std::size_t index = 0; index < Table().m_cards.size(); ++index) {
            const Card& card = *Table().m_cards[index];
            if (!CommonFunctions::IsNearCardsNames(rank, card.m_name, "", "") || !IsUncovered(index, left)) continue;
            std::ranges::copy(EndsOfAllLines(card.m_name, CardSet(left).reset(index)), std::back_inserter(ends));
        }
        return ends.empty() ? std::vector{left} : ends;
    }
};

TEST_F(FirstLevelsTest, EveryLineOfLevelOneWinsWithOneTurnOfTheDeck) {
    StartShippedLevel(1, 1);
    ASSERT_LE(Table().m_cards.size(), CardSet().size());
    // With ranks drawn at random the search would prove nothing about the next start.
    for (const Card* card : Table().m_cards) ASSERT_TRUE(card->m_forceCardNameFromXml);
    const Card* eight = FindCard("8_clubs");
    ASSERT_TRUE(eight && Table().IsUpperCard(*eight));
    EXPECT_EQ(OpenCard(), "7_clubs");

    // The search begins with the eight already taken, because the lesson allows no other first
    // card. The card's m_uid serves as its bit, so it has to match its index in the table's list.
    for (const CardSet left : EndsOfAllLines("8", AllCards().reset(eight->m_uid))) {
        // Counts the eight as well, so at least five more must follow it in each line. Something
        // must still be left then, and from an open six every line has to clear the table.
        EXPECT_GE(AllCards().count() - left.count(), 6u) << "no combo prize, so no 6 of hearts";
        EXPECT_TRUE(left.any());
        EXPECT_THAT(EndsOfAllLines("6", left), testing::Each(CardSet()));
    }
}

TEST_F(FirstLevelsTest, LevelOneIsTaughtFromTheMapToTheWinDialog) {
    Start();
    // Play is pressed twice, with time to settle before each, to get from the map to the table.
    for (int press = 0; press < 2; ++press) {
        Settle();
        m_driver.Tap("button_play");
    }
    WaitForTable();
    const auto lesson = [] { return dynamic_cast<TutorialDialog*>(App().GetDialog(DialogTypes::TUTORIAL_DIALOG)); };
    // Looks the dialog up anew each time, as it closes during the test; -1 stands for no lesson.
    const auto phrase = [&lesson] { return lesson() ? lesson()->m_activePhraseId : -1; };
    const auto tapBeside = [this] { m_driver.Tap(engine::ScreenSize() * engine::Vec2(-0.45f, 0.4f)); };
    ASSERT_TRUE(m_driver.WaitUntil([&lesson] { return lesson() && !lesson()->m_onShow; }));

    m_driver.Wait(1);
    // Taps near the upper left corner. This one comes after a full second and moves on; the next,
    // after 0.8, must not, and 0.3 later the second is over.
    tapBeside();
    EXPECT_EQ(phrase(), 1);
    // Each phrase is read for a second before a tap moves on.
    m_driver.Wait(0.8);
    tapBeside();
    EXPECT_EQ(phrase(), 1);
    m_driver.Wait(0.3);
    tapBeside();
    EXPECT_EQ(phrase(), 2);

    // Only the eight of clubs may be taken, though the nine would fit as well.
    Settle(1);
    const std::size_t cards = Table().m_cards.size();
    TapCard("9_clubs");
    Settle(1);
    EXPECT_EQ(Table().m_cards.size(), cards);
    TapCard("8_clubs");
    Settle(1);
    EXPECT_EQ(Table().m_cards.size(), cards - 1);
    EXPECT_EQ(phrase(), 3);

    // Takes the first possible move each time. Any would do, since the search above requires every
    // line of this level to win.
    const auto takeAll = [this] {
        while (Table().IsBoardHaveRightTurnRightNow()) {
            const std::size_t before = Table().m_cards.size();
            TapCard(*Table().BuildPossibleMoves(TableDeck().m_upperCardName, "", false).front());
            Settle(1);
            ASSERT_EQ(Table().m_cards.size(), before - 1);
        }
        Settle();
    };
    takeAll();
    EXPECT_EQ(phrase(), 4);
    TapDeck();
    Settle();
    EXPECT_EQ(OpenCard(), "6_hearts");
    EXPECT_EQ(phrase(), 5);
    takeAll();
    EXPECT_EQ(lesson(), nullptr);
    EXPECT_TRUE(m_driver.WaitUntil([] { return App().GetDialog(DialogTypes::WIN_DIALOG); }));
}

TEST_F(FirstLevelsTest, LevelTwoOpensWithACombo) {
    StartShippedLevel(1, 2);
    EXPECT_EQ(OpenCard(), "ace_clubs");
    for (const CardSet left : EndsOfAllLines("ace", AllCards())) {
        // One line that takes six cards is enough, so the test ends at the first. With 20 cards on
        // the table, at most 14 may be left.
        if (left.count() + 6 <= AllCards().count()) return;
    }
    FAIL() << "no line takes six cards";
}

TEST_F(FirstLevelsTest, FirstTakeOfLevelThreeLeavesNoMove) {
    StartShippedLevel(1, 3);
    for (const Card* card : Table().GetAllUpperOpenedCards(true, false)) {
        const CardSet left = AllCards().reset(card->m_uid);
        // The only end must be the set just after the first take, which means that no second card
        // fits.
        EXPECT_THAT(EndsOfAllLines(card->m_name, left), testing::ElementsAre(left)) << card->m_name;
    }
}

TEST_F(FirstLevelsTest, EachNewLockerIsMetUncovered) {
    for (const auto& [level, kind] :
         {std::pair{4, "chain"}, {6, "up_card"}, {8, "overturn_locker"}, {10, "lock"}, {12, "rope"}}) {
        StartShippedLevel(1, level);
        // Gives the first locker of the kind in the table's list, so that one has to be uncovered,
        // not just any of them.
        const CardLocker* locker = FindLocker(kind);
        ASSERT_TRUE(locker) << kind;
        EXPECT_TRUE(Table().IsUpperLocker(*locker)) << kind;
    }
}

}  // namespace
