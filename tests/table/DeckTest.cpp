/*
 * Checks the pile and the open card while cards are turned, taken, thrown, added, undone and
 * flipped. Two things are compared that may differ for a while: the deck's record of the open
 * card, which changes at once, and the picture on m_upperCard, which follows when a moving card
 * lands. Settle lets the motion finish, so a test that needs a card in mid-motion acts before it
 * or passes it a short time.
 */
#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "table/deck/DeckCard.h"
#include "tests/table/TableTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DeckTest : public TableTest {
protected:
    void StartRow(int deckCardsCount = 10) {
        StartLevel({{"8_clubs", -400}, {"9_hearts", -200}, {"queen_spades", 0}, {"random_card_chain", 300}},
                   deckCardsCount);
    }

    static std::string Picture(const engine::Image* image) { return std::string(image->GetSprite().Name()); }
    static std::string OpenPicture() { return Picture(TableDeck().m_upperCard->m_image); }
    static int PileSize() { return static_cast<int>(TableDeck().m_deckCards.size()); }

    static int PlaceOfAddedCard(bool joker) {
        // The place counts from the bottom of the pile, as its top card is at the back.
        const DeckCard* added = TableDeck().AddCards(1, false, joker, false, false, false).front();
        const auto& pile = TableDeck().m_deckCards;
        return static_cast<int>(std::find(pile.begin(), pile.end(), added) - pile.begin());
    }

    // The chained card is dealt at random, so a test gives it a rank of its own choice to decide
    // whether it follows the open card.
    static Card& ChainedCard(std::string_view name) {
        Card& card = *FindLocker("chain")->m_attachedCard;
        card.SetCardNameAndSuit(name, "spades", 0, false);
        return card;
    }
};

TEST_F(DeckTest, EveryTurnShowsAnotherRankUntilThePileIsEmptyAtAnySpeed) {
    StartRow(6);
    EXPECT_THAT(TableDeck().m_wasUpperCardNamesAndSuits, IsEmpty());
    for (int left = 6; left > 0; --left) {
        ASSERT_EQ(PileSize(), left);
        // The turns with 6, 4 and 2 cards left run at normal speed, those with 5, 3 and 1 at a
        // hundredfold. A second turn must be refused at both.
        engine::Time().SetScale(left % 2 == 0 ? 1 : 100);
        const std::string rank = TableDeck().m_upperCardName;
        ASSERT_TRUE(TableDeck().OpenCard(false));
        EXPECT_FALSE(TableDeck().OpenCard(false)) << "too soon after the last";
        Settle(0.5f);
        EXPECT_NE(TableDeck().m_upperCardName, rank);
        EXPECT_EQ(OpenPicture(), OpenCard());
        EXPECT_THAT(TableDeck().m_deckCardsInOpenProccess, IsEmpty());
    }
    EXPECT_FALSE(TableDeck().IsCanOpenCardNow());
}

TEST_F(DeckTest, TakenCardsCountAtOnceAndShowWhenTheyHaveLanded) {
    StartRow();
    SetOpenCard("7_diamonds");
    // The 8 follows the 7 and the 9 follows the 8, so both taps count before either card has
    // landed.
    TapCard("8_clubs");
    TapCard("9_hearts");
    EXPECT_EQ(OpenCard(), "9_hearts");
    EXPECT_EQ(OpenPicture(), "7_diamonds");
    EXPECT_FALSE(TableDeck().IsCanMakeUndo());

    Settle();
    EXPECT_EQ(OpenPicture(), "9_hearts");
    // The history lists the covered cards from the oldest on, without the one that is open now.
    EXPECT_THAT(TableDeck().m_wasUpperCardNamesAndSuits, ElementsAre("7_diamonds", "8_clubs"));
    EXPECT_TRUE(TableDeck().IsCanMakeUndo());
}

TEST_F(DeckTest, ACardThatLandsLateDoesNotCoverTheCardTurnedMeanwhile) {
    StartRow();
    SetOpenCard("7_diamonds");
    TapCard("8_clubs");
    TapDeck();
    Settle();
    // The pile went from 10 to 9, so the deck did accept a tap while the 8 was flying.
    EXPECT_EQ(PileSize(), 9);
    EXPECT_EQ(OpenPicture(), OpenCard());
}

TEST_F(DeckTest, AnOpeningThatIsUndoneBeforeItsEndStaysUndone) {
    StartRow();
    const std::string before = OpenCard();
    TableDeck().OpenCard(false);
    const std::string turned = OpenCard();
    // Short enough to leave the opening unfinished, which the next line makes sure of. After a
    // full Settle this would only test an ordinary undo.
    Settle(0.32f);
    ASSERT_THAT(TableDeck().m_deckCardsInOpenProccess, testing::SizeIs(1));
    TableDeck().UndoOpenDeckCard(before);
    Settle();
    EXPECT_EQ(OpenCard(), before);
    EXPECT_EQ(OpenPicture(), before);
    EXPECT_EQ(Picture(TableDeck().m_deckCards.back()->m_image), "card_closed");

    // The same card turns up again, so the undo has put it back on top of the pile.
    TableDeck().OpenCard(true);
    EXPECT_EQ(OpenCard(), turned);
}

TEST_F(DeckTest, GiftsAreSlippedInBelowTheTopThree) {
    StartRow();
    // Ten cards become eleven, and place 7 leaves places 8, 9 and 10 above the joker.
    EXPECT_EQ(PlaceOfAddedCard(true), 7);
    EXPECT_EQ(Picture(TableDeck().m_deckCards[7]->m_image), "joker_joker");
    for (int i = 0; i < 20; ++i) {
        const int sizeBefore = PileSize();
        EXPECT_LT(PlaceOfAddedCard(false), sizeBefore - 3);
    }
    // The order in the pile and the order of the objects in the scene must agree after cards are
    // put in the middle.
    EXPECT_TRUE(std::ranges::is_sorted(TableDeck().m_deckCards, {},
                                       [](const DeckCard* card) { return card->GetObject().SiblingIndex(); }));
}

TEST_F(DeckTest, AThrowOfTheFirstCardOpensTheNextAndHoldsUndoBack) {
    StartRow();
    SetOpenCard("3_diamonds");
    // The 4 follows the open 3, so the open card is thrown at the chain. No earlier card lies
    // under it, which is why the deck has to open its next one.
    TapCard(ChainedCard("4"));
    Settle(1);
    EXPECT_TRUE(TableDeck().IsHitPlayingOut());
    Settle();
    EXPECT_TRUE(TableDeck().IsCanMakeUndo());
    EXPECT_EQ(FindLocker("chain"), nullptr);
    EXPECT_EQ(PileSize(), 9);
    EXPECT_EQ(OpenPicture(), OpenCard());
    EXPECT_THAT(TableDeck().m_wasUpperCardNamesAndSuits, IsEmpty());
    // The undo step remembers the card that the deck opened for the throw, so that it can go back.
    EXPECT_EQ(Table().m_undoInfo.back().m_needReturnOpenCardInDeck, OpenCard());
}

TEST_F(DeckTest, ACardStillInTheAirCanBeThrownOn) {
    StartRow();
    SetOpenCard("7_diamonds");
    const Card& chained = ChainedCard("7");
    const Card& thrown = *FindCard("8_clubs");
    TapCard(thrown);
    // The 8 is the open card by now, though still flying, and it is what gets thrown at the 7.
    // Unlike in the test above there is an older card, the 7 of diamonds, so that one shows again
    // and the pile stays as it is.
    TapCard(chained);
    Settle();
    EXPECT_EQ(FindLocker("chain"), nullptr);
    EXPECT_EQ(OpenPicture(), "7_diamonds");
    EXPECT_FALSE(thrown.GetObject().IsActive());
    EXPECT_TRUE(TableDeck().IsCanMakeUndo());
}

TEST_F(DeckTest, AFlipThatIsCutShortEndsOnTheRightSide) {
    StartRow();
    Card& card = *FindCard("queen_spades");
    const std::vector<std::function<void()>> interruptions{
        [&] { card.SetTrigger("wrong_click"); }, [&] { card.m_opened ? card.Close(false) : card.Open(true, 2); },
        [&] { card.SetCardNameAndSuit("5", "hearts", 0.3f, true); }};
    for (const auto& interrupt : interruptions) {
        for (const float after : {0.0f, 0.05f, 0.2f}) {
            // The card keeps its side from one round to the next, so each round starts a flip away
            // from the side it is on.
            card.m_opened ? card.Close(false) : card.Open(true, 1);
            Settle(after);
            interrupt();
            Settle(1);
            EXPECT_EQ(Picture(card.m_image), card.m_opened ? card.NameAndSuit() : "card_closed");
            EXPECT_FALSE(card.m_inOpenProcess || card.m_inCloseProcess);
            // A flip that stopped halfway must not leave the image squeezed.
            EXPECT_EQ(card.m_image->GetObject().LocalScale(), engine::Vec2(1));
        }
    }
}

}  // namespace
