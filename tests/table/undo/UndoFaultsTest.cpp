/*
 * Plays moves on small tables, takes them back with the undo button and compares the open card,
 * the deck's history and the stock of undo boosters with what was noted before. The cases are
 * those where a move and its undo do not simply mirror each other: a hit on a chain, two cards on
 * one rope, and a card that has left the table since.
 */
#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "table/rules/CardRules.h"
#include "tests/table/TableTest.h"

namespace {

class UndoFaultsTest : public TableTest {
protected:
    // Boosters are added after the level has started. Ten undos outlast every test here, so a
    // stock that stays the same means that an undo was refused or free.
    void Start(std::initializer_list<Slot> slots) {
        StartLevel(slots);
        Profile().ChangeBoosterCount("undo", 10);
        Profile().ChangeBoosterCount("joker", 1);
    }

    /// An open card that fits the table card. It is turned up first, so that another lies under it.
    void TurnUpMatchFor(const Card& card) {
        TapDeck();
        Settle();
        SetOpenCard(CommonFunctions::GetNextCardName(card.m_name) + "_clubs");
    }

    void Undo() {
        m_driver.Tap("button_undo");
        Settle();
    }

    static int UndoStock() { return Profile().GetBoosterCount("undo"); }
    static std::vector<std::string> History() { return TableDeck().m_wasUpperCardNamesAndSuits; }
};

TEST_F(UndoFaultsTest, AHitIsUndoneOnlyOnceItHasPlayedOutAndIsNoTurn) {
    Start({{"random_card_chain", -300}, {"random_card_up", 300}});
    Card& chained = *FindLocker("chain")->m_attachedCard;
    const Card& climbing = *FindLocker("up_card")->m_attachedCard;
    TurnUpMatchFor(chained);
    // Noted after the deck was turned, since that turn moves this rank as well.
    const std::string rank = climbing.m_name;
    const std::string open = OpenCard();
    const auto history = History();
    const int stock = UndoStock();

    TapCard(chained);
    // Comes while the hit is still playing out, so it does nothing: no booster is spent and the
    // chain still breaks.
    Undo();
    EXPECT_EQ(UndoStock(), stock);
    EXPECT_FALSE(FindLocker("chain"));

    Undo();
    EXPECT_EQ(UndoStock(), stock - 1);
    EXPECT_EQ(Table().GetCardLockersByName("chain").size(), 1u);
    // A hit is no turn and did not move this rank, so its undo must not step it back either.
    EXPECT_EQ(climbing.m_name, rank);
    EXPECT_EQ(OpenCard(), open);
    EXPECT_EQ(History(), history);
}

TEST_F(UndoFaultsTest, ARopePairADeckTurnAndAJokerComeBackInOrder) {
    Start({{"random_card_rope_1", -300}, {"random_card_rope_1", 0}, {"5_hearts", 400}});
    const Card& first = *Table().m_cards[0];
    const Card& second = *Table().m_cards[1];
    TurnUpMatchFor(first);
    const std::string open = OpenCard();
    const auto history = History();

    TapCard(first);
    // Tapped without waiting for the rope pair to land, so the moves overlap and must still be
    // recorded in order.
    TapDeck();
    EXPECT_EQ(Table().m_cards.size(), 1u);
    Settle();
    const std::string drawn = OpenCard();
    m_driver.Tap("button_joker");
    Settle();

    // The rope pair counts as two moves. The four undos take back the joker, the deck turn, the
    // second card and the first card, and each uncovers the card that was open before.
    for (const std::string& expected : {drawn, second.NameAndSuit(), first.NameAndSuit(), open}) {
        Undo();
        EXPECT_EQ(OpenCard(), expected);
    }
    EXPECT_EQ(Table().m_cards.size(), 3u);
    EXPECT_EQ(History(), history);
}

TEST_F(UndoFaultsTest, AHitWhoseCardWasShotSinceIsDroppedForFree) {
    Start({{"random_card_chain", -400}, {"card_stungun", -100}, {"card_stungun_battery", 100}, {"joker_joker", 400}});
    Card& chained = *FindLocker("chain")->m_attachedCard;
    TurnUpMatchFor(chained);
    TapCard(chained);
    Settle();
    TapCard("stungunbattery");
    Settle(8);
    ASSERT_EQ(Table().m_cards.size(), 1u);

    const int stock = UndoStock();
    Undo();
    // The hit's card is gone, so there is nothing to put the chain back on. The entry is dropped
    // without a charge.
    EXPECT_EQ(UndoStock(), stock);
    EXPECT_FALSE(FindLocker("chain"));
    // What remains is the deck turn made by TurnUpMatchFor.
    EXPECT_EQ(Table().m_undoInfo.size(), 1u);
}

}  // namespace
