/*
 * Checks which taps take a card and what a move sets off: luck, lockers, ropes, the deck's help
 * and the scrolling of a wide table. The tests fix the ranks that matter by naming cards or
 * renaming random ones, set the open card, tap, and let the table settle before they look at it.
 */
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"
#include "table/lockers/CardLocker.h"
#include "tests/table/TableTest.h"

namespace {

using testing::ElementsAre;

class MovesTest : public TableTest {
protected:
    // Cards stand in the order in which the level lists them. The places shift once a card is
    // taken, so tests fetch their references first.
    static Card& CardAt(int index) { return *Table().m_cards[index]; }
    static void Rename(Card& card, std::string_view name) { card.SetCardNameAndSuit(name, "clubs", 0, false); }

    void TurnDeck() {
        TapDeck();
        Settle(1);
    }
};

TEST_F(MovesTest, OnlyAnUncoveredNeighbourIsTaken) {
    StartLevel({{"9_clubs", 0, 150}, {"8_hearts", 0, 0}, {"2_spades", 400, 0}, {"card_key", -400, 0}});
    SetOpenCard("10_spades");
    // The 9 would follow the 10 but lies under the 8; the 8 and the 2 are free but do not follow;
    // the key has no lock here.
    for (const char* refused : {"9_clubs", "8_hearts", "2_spades", "key"}) TapCard(refused);
    Settle();
    EXPECT_EQ(Table().m_cards.size(), 4u);
    EXPECT_TRUE(Table().m_undoInfo.empty());

    SetOpenCard("7_spades");
    TapCard("8_hearts");
    Settle();
    EXPECT_EQ(OpenCard(), "8_hearts");
    EXPECT_TRUE(FindCard("9_clubs")->m_opened);
}

TEST_F(MovesTest, TheDeckGivesAMoveAfterFourDryTurnsAtMost) {
    StartLevel({{"8_hearts"}}, 30);
    int dryTurns = 0;
    int longestDrought = 0;
    while (!TableDeck().m_deckCards.empty()) {
        TurnDeck();
        // Only a 7 or a 9 can take the 8, so a turn that brings neither adds to the streak, and
        // one that does sets it back to 0.
        dryTurns = Table().IsBoardHaveRightTurnRightNow() ? 0 : dryTurns + 1;
        longestDrought = std::max(longestDrought, dryTurns);
    }
    // The longest streak must reach three and may not pass four, so help that comes too early
    // fails the test as well as help that comes too late.
    EXPECT_THAT(longestDrought, testing::AnyOf(3, 4));
    EXPECT_TRUE(Table().m_endTurnButton->IsActive());
}

TEST_F(MovesTest, LuckSwapsAMatchInButNotTwiceRunning) {
    StartLevel({{"random_card", 500, 100},
                {"random_card", 0, 300},
                {"king_hearts", 500, 0},
                {"random_card", 0, 150},
                {"random_card", -500, 100},
                {"king_spades", -500, 0},
                {"5_hearts", 0, 0}});
    Table().m_needMakeLucky = true;
    Card& match = CardAt(0);
    Card& second = CardAt(1);
    Card& first = CardAt(3);
    Rename(match, "6");
    Rename(first, "10");
    Rename(second, "jack");
    // Taking the 5 uncovers the 10, which does not follow it, so luck swaps in the 6 that is still
    // covered. Taking that 6 uncovers the jack. The covered 7 would now fit, but a second swap in
    // a row is not allowed and the jack stays.
    Rename(CardAt(4), "7");

    SetOpenCard("4_spades");
    TapCard("5_hearts");
    Settle();
    ASSERT_EQ(first.m_name, "6");
    EXPECT_EQ(match.m_name, "10");

    TapCard(first);
    Settle();
    EXPECT_TRUE(second.m_opened);
    EXPECT_EQ(second.m_name, "jack");
}

TEST_F(MovesTest, ALockerLeavesTheTapToItsCard) {
    StartLevel({{"random_card_up", -300, 0}, {"random_card_chain", 300, 0}});
    Card& rising = CardAt(0);
    Card& chained = CardAt(1);
    Rename(rising, "5");
    Rename(chained, "6");
    SetOpenCard("4_spades");
    TapCard(rising);
    Settle();
    TapCard(chained);
    Settle();
    EXPECT_THAT(Table().m_cards, ElementsAre(&chained));
    EXPECT_FALSE(chained.m_attachedLocker);
    // The 5 went onto the 4 and was then thrown at the chain, so the 4 is open again and the 6
    // stays on the table without its locker.
    EXPECT_EQ(OpenCard(), "4_spades");
}

class RopeMovesTest : public MovesTest {
protected:
    void TakeFirstOfThePair() {
        StartLevel({{"random_card_rope_1", -300, 0}, {"random_card_rope_1", 100, 0}, {"king_hearts", 500, 0}});
        Rename(CardAt(0), "5");
        Rename(CardAt(1), "9");
        SetOpenCard("4_spades");
        TapCard("5_clubs");
    }
};

TEST_F(RopeMovesTest, TheSecondCardFollowsWhateverLiesAtItsPlace) {
    TakeFirstOfThePair();
    engine::Object& intruder = FindCard("king_hearts")->GetObject();
    intruder.SetLocalPosition(FindCard("9_clubs")->GetObject().LocalPosition());
    // The king now lies on top at the very place of the 9. The rope must lead to its own card and
    // not to whichever card is found there.
    intruder.SetAsLastSibling();
    Settle();
    EXPECT_EQ(OpenCard(), "9_clubs");
    EXPECT_THAT(Table().m_cards, ElementsAre(FindCard("king_hearts")));
}

TEST_F(RopeMovesTest, ADeckTapTakesTheWaitingCardFirst) {
    TakeFirstOfThePair();
    TapDeck();
    const std::string drawn = OpenCard();
    Settle();
    EXPECT_EQ(OpenCard(), drawn);
    EXPECT_EQ(Table().m_cards.size(), 1u);
    // The 9 is in the history before the drawn card, so it was taken first although the deck was
    // tapped while it waited.
    EXPECT_THAT(TableDeck().m_wasUpperCardNamesAndSuits, ElementsAre("4_spades", "5_clubs", "9_clubs"));
}

TEST_F(MovesTest, AWideTableScrollsAsItsLeftEndIsClearedAndBackOnUndo) {
    StartLevel({{"5_hearts", -740, 0}, {"king_clubs", 200, 0}, {"6_hearts", 1100, 0}});
    Settle();
    Card& far = *FindCard("6_hearts");
    ASSERT_TRUE(far.m_cardOverRightBorder);
    // Nothing covers the 6, but a card beyond the right border stays closed until the table
    // scrolls.
    EXPECT_FALSE(far.m_opened);
    EXPECT_FALSE(Table().m_scrollBoardScrollFinish);
    const engine::Vec2 nearPlace = FindCard("5_hearts")->GetObject().WorldPosition();

    SetOpenCard("4_spades");
    TapCard("5_hearts");
    Settle();
    EXPECT_TRUE(far.m_opened);
    EXPECT_TRUE(Table().m_scrollBoardScrollFinish);
    // The two cards left lie at 200 and 1100. Their middle, 650, moves to the centre of the world,
    // so their places mirror each other.
    EXPECT_NEAR(far.GetObject().WorldPosition().x, -FindCard("king_clubs")->GetObject().WorldPosition().x, 2);

    Profile().ChangeBoosterCount("undo", 1);
    m_driver.Tap("button_undo");
    Settle();
    ASSERT_TRUE(FindCard("5_hearts"));
    EXPECT_NEAR(FindCard("5_hearts")->GetObject().WorldPosition().x, nearPlace.x, 2);
    EXPECT_FALSE(far.m_opened);
}

}  // namespace
