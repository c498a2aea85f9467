/*
 * Checks that an undo restores the table and charges the right price, and that boosters are paid
 * from the stock before coins. Deal brings each test to the same start: 20000 coins, none of the
 * three boosters and an open four of spades. A test then usually takes a Position, makes a move by
 * taps, presses undo and compares a new Position with the old one. Spent is checked apart from
 * that, because an undo may itself cost coins.
 */
#include "dialogs/level/StartBoosters.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"
#include "table/hud/ComboBar.h"
#include "table/lockers/CardLocker.h"
#include "tests/table/TableTest.h"

namespace {

using testing::ElementsAre;

class UndoTest : public TableTest {
protected:
    static constexpr int kCoins = 20000;

    /// With coins, and no booster in stock.
    void Deal(std::initializer_list<Slot> slots, int deckCardsCount = 10) {
        StartLevel(slots, deckCardsCount);
        // The profile takes a difference, not a total: from 150 coins this adds 19850. Whatever
        // the start gave, the test goes on with exactly kCoins.
        Profile().ChangeCoinsCount(kCoins - Profile().m_coins);
        for (const char* booster : {"undo", "joker", "buy_5_cards"}) {
            Profile().ChangeBoosterCount(booster, -Profile().GetBoosterCount(booster));
        }
        // Set once the table is up, in place of the card that was turned there, so that a card
        // named "5" fits as the first move.
        SetOpenCard("4_spades");
        Settle(1);
    }

    // The index follows the order of the slots only while no card has left. Name the cards right
    // after Deal and keep the references for later moves.
    static Card& Named(int index, std::string_view name) {
        Card& card = *Table().m_cards[index];
        card.SetCardNameAndSuit(name, "clubs", 0, false);
        return card;
    }

    static int Spent() { return kCoins - Profile().m_coins; }

    /// All that an undo has to give back.
    static std::vector<std::string> Position() {
        // Coins and booster stock are left out on purpose, as an undo uses them up; tests look at
        // them separately.
        std::vector<std::string> facts;
        for (const Card* card : Table().m_cards) {
            const CardLocker* locker = card->m_attachedLocker;
            const engine::Vec2 place = card->GetObject().LocalPosition();
            facts.push_back(testing::PrintToString(
                std::tuple(card->NameAndSuit(), card->m_opened, card->GetObject().IsActive(), place.x, place.y,
                           locker ? locker->m_name : "", locker ? locker->m_health : 0)));
        }
        // A card that comes back may stand elsewhere in the table's list, so the order of the
        // cards must not count. The line for the deck and combo bar is added after sorting and
        // stays last.
        std::ranges::sort(facts);
        facts.push_back(
            testing::PrintToString(std::tuple(OpenCard(), TableDeck().m_wasUpperCardNamesAndSuits,
                                              TableDeck().m_deckCards.size(), Table().m_comboBar->m_countNow)));
        return facts;
    }

    void Press(std::string_view button) {
        m_driver.Tap(button);
        Settle();
    }

    void Play(const Card& card) {
        TapCard(card);
        Settle();
    }

    void TurnDeck() {
        TapDeck();
        Settle();
    }
};

TEST_F(UndoTest, EveryKindOfMoveIsTakenBackExactlyAtRisingPrices) {
    Deal({{"king_hearts", -600, 120},
          {"random_card_up", -600, 0},
          {"random_card_chain", -200, 0},
          {"random_card_down", 200, 0},
          {"card_safe_suit", 600, 0}});
    Card& rising = Named(1, "5");
    Card& chained = Named(2, "6");
    Card& safe = *Table().m_cards[4];
    // The moves depend on each other: the five goes on the open four and the six on the five. The
    // joker is turned up before the safe, whose rank and suit the test leaves as dealt, so that
    // the safe fits.
    const std::vector<std::function<void()>> moves{[&] { Play(rising); }, [&] { Play(chained); }, [&] { TurnDeck(); },
                                                   [&] { Press("button_joker"); }, [&] { Play(safe); }};
    std::vector<std::vector<std::string>> positions;
    for (const auto& move : moves) {
        positions.push_back(Position());
        move();
        // Each move must leave exactly one record, or the presses below would no longer pair up
        // with the saved positions.
        ASSERT_EQ(Table().m_undoInfo.size(), positions.size());
    }

    // Goes backwards: the last saved position is the one from before the latest move, so it is
    // compared first and then dropped.
    for (; !positions.empty(); positions.pop_back()) {
        Press("button_undo");
        ASSERT_EQ(Position(), positions.back()) << "move " << positions.size();
    }
    // The five undos come to 3850 coins. The joker was bought with coins too, as the stock was
    // emptied, and its price must not show up in this sum.
    EXPECT_EQ(Spent(), 100 + 250 + 500 + 1000 + 2000) << "the joker is refunded";
    EXPECT_FALSE(Table().m_buttonUndo->IsActive());
}

TEST_F(UndoTest, AHitWithNoCardUnderneathGivesThePileItsCardBack) {
    Deal({{"random_card_chain"}}, 1);
    Card& chained = Named(0, "5");
    const auto before = Position();
    // The five fits the open four, but the chain takes the hit, and that uses up the only card of
    // the pile. With the pile empty the end-turn button appears, and the undo has to hide it
    // again.
    Play(chained);
    EXPECT_TRUE(TableDeck().m_deckCards.empty());
    EXPECT_TRUE(Table().m_endTurnButton->IsActive());

    Press("button_undo");
    EXPECT_EQ(Position(), before);
    // Position holds the open card's name but not whether the card is shown, so that is checked
    // here.
    EXPECT_TRUE(TableDeck().m_upperCard->GetObject().IsActive());
    EXPECT_FALSE(Table().m_endTurnButton->IsActive());
}

TEST_F(UndoTest, IsRefusedForFreeWhileAHitPlaysOut) {
    Deal({{"card_safe_suit", -300, 0}, {"king_hearts", 300, 0}});
    // Gives the undo something to take back before the hit begins, so a refusal cannot come from
    // an empty record.
    TurnDeck();
    Card& safe = *Table().m_cards[0];
    // Gives the open card the safe's own suit, so that the tap counts as a hit.
    SetOpenCard("4_" + safe.m_suit);
    TapCard(safe);
    m_driver.Tap("button_undo");
    m_driver.Wait(0.75);
    m_driver.Tap("button_undo");
    Settle();
    EXPECT_EQ(Spent(), 0);
    // One record is the turn and the other the hit. An accepted undo would have cost 100 coins and
    // removed a record. The single card left is the king, so the hit also played out to its end.
    EXPECT_EQ(Table().m_undoInfo.size(), 2u);
    EXPECT_EQ(Table().m_cards.size(), 1u);
}

TEST_F(UndoTest, TheTurnAfterBuyingCardsIsNoTurnForTheLockers) {
    Deal({{"random_card_up"}}, 1);
    Card& rising = Named(0, "9");
    TurnDeck();
    // The turn of the deck raised the nine by one. Buying cards turns one up as well, but the card
    // must stay at ten.
    ASSERT_EQ(rising.m_name, "10");

    Press("button_buy_5");
    // One of the five bought cards is turned up at once, which leaves four. The undo puts that one
    // back on the pile and keeps the purchase, hence five.
    EXPECT_EQ(TableDeck().m_deckCards.size(), 4u);
    Press("button_undo");
    EXPECT_EQ(TableDeck().m_deckCards.size(), 5u);
    EXPECT_EQ(rising.m_name, "10");
}

TEST_F(UndoTest, ARopePairComesBackCardByCard) {
    Deal({{"random_card_rope_1", -300, 0}, {"random_card_rope_1", 100, 0}, {"king_hearts", 500, 0}});
    // The second card is named first, while both still lie in slot order; playing the five takes
    // its partner along.
    Named(1, "9");
    Play(Named(0, "5"));

    Press("button_undo");
    // One play of the pair leaves two records. The first undo returns only the nine, with the five
    // still open on top of the four; the second returns the five.
    EXPECT_TRUE(FindCard("9_clubs"));
    EXPECT_EQ(OpenCard(), "5_clubs");
    EXPECT_THAT(TableDeck().m_wasUpperCardNamesAndSuits, ElementsAre("4_spades"));

    Press("button_undo");
    EXPECT_EQ(OpenCard(), "4_spades");
    Play(*FindCard("5_clubs"));
    // Three cards lay there again and only the five left. With the rope still in place the nine
    // would have gone too, leaving one.
    EXPECT_EQ(Table().m_cards.size(), 2u) << "the rope is gone for good";
}

TEST_F(UndoTest, ATurnUndoneAtOnceStaysUndone) {
    Deal({{"king_hearts"}});
    TurnDeck();
    const auto before = Position();
    TapDeck();
    // The new open card can be read right after the tap, before the turn has played out.
    const std::string drawn = OpenCard();
    m_driver.Wait(0.15);
    // Comes only 0.15 seconds after the turn, without the usual settling.
    Press("button_undo");
    EXPECT_EQ(Position(), before);

    TurnDeck();
    // The undone card must lie on top of the pile again, so the next turn brings the same one.
    EXPECT_EQ(OpenCard(), drawn);
}

TEST_F(UndoTest, TheRecordOfACardShotSinceIsDroppedForFree) {
    Deal({{"random_card_chain", -600, 0},
          {"card_stungun", -200, 0},
          {"card_stungun_battery", 200, 0},
          {"card_lock", 600, 0}});
    // The hit goes to the chain, so the five stays on the table and a record of the move is kept.
    Play(Named(0, "5"));
    // The search goes by the card's own name, which is not the image name used in the slot.
    TapCard("stungunbattery");
    Settle(10);
    ASSERT_FALSE(FindCard("5_clubs"));

    const auto before = Position();
    // The five is gone by now, so its move cannot be taken back. The press only clears the record
    // and costs nothing.
    Press("button_undo");
    EXPECT_EQ(Position(), before);
    EXPECT_EQ(Spent(), 0);
    EXPECT_TRUE(Table().m_undoInfo.empty());
}

using BoostersTest = UndoTest;

// The alias gives these tests a suite name of their own; the fixture, with Deal and its helpers,
// is the same.
TEST_F(BoostersTest, AJokerComesFromTheStockFirstAndGoesBackThere) {
    Deal({{"king_hearts"}});
    Profile().ChangeBoosterCount("joker", 1);
    Profile().ChangeBoosterCount("undo", 1);
    Press("button_joker");
    EXPECT_EQ(OpenCard(), "joker_joker");
    EXPECT_EQ(Profile().GetBoosterCount("joker"), 0);

    Press("button_undo");
    EXPECT_EQ(Profile().GetBoosterCount("joker"), 1);
    // The joker returns to the stock, but the undo that brought it back is used up.
    EXPECT_EQ(Profile().GetBoosterCount("undo"), 0);
    EXPECT_EQ(Spent(), 0);
}

TEST_F(BoostersTest, OnlyCoinsRaiseThePriceOfFiveCards) {
    Deal({{"king_hearts"}}, 1);
    Profile().ChangeBoosterCount("buy_5_cards", 1);
    // Running totals: the first purchase comes from the stock, the second costs 2000 and the third
    // 2500. The free one must not raise the price, or the second would already cost more than
    // 2000.
    for (const int spentSoFar : {0, 2000, 4500}) {
        while (!TableDeck().m_deckCards.empty()) TurnDeck();
        Press("button_buy_5");
        EXPECT_EQ(Spent(), spentSoFar);
    }
}

TEST_F(BoostersTest, WhatCannotBePaidChangesNothing) {
    Deal({{"king_hearts"}});
    TurnDeck();
    // One coin short of the 100 that the first undo costs.
    Profile().ChangeCoinsCount(99 - kCoins);
    const auto before = Position();
    Press("button_undo");
    EXPECT_EQ(Position(), before);
    EXPECT_EQ(Profile().m_coins, 99);
}

TEST_F(BoostersTest, StartBoostersLieJustUnderTheTop) {
    // Started by hand, so that the booster flags can be set before the level that uses them is
    // loaded.
    Start();
    Globals::gBoosterRocketsActive = true;
    Globals::gBoosterJokerActive = true;
    StartLevel({{"random_card", -300, 120}, {"random_card", 300, 120}, {"2_clubs", -300, 0}, {"3_clubs", 300, 0}});
    ASSERT_TRUE(FindLocker("rocket_booster") && FindCard("joker"));
    const std::vector<Card*> boosted{FindLocker("rocket_booster")->m_attachedCard, FindCard("joker")};
    // The first two slots lie partly under the two clubs, and they are the ones to get the
    // boosters. Which of them gets the rocket and which the joker is left open.
    EXPECT_THAT(boosted, testing::UnorderedElementsAre(Table().m_cards[0].Get(), Table().m_cards[1].Get()));
    EXPECT_TRUE(FindCard("joker")->m_opened);
    // Both flags are cleared once used, so a later level does not get the boosters again.
    EXPECT_FALSE(Globals::gBoosterRocketsActive || Globals::gBoosterJokerActive);
}

}  // namespace
