// Lockers that block a card, or change with every turn.

#include "table/lockers/RopeBridge.h"
#include "table/rules/CardRules.h"
#include "tests/table/TableTest.h"

using namespace CommonFunctions;

namespace {

// Checks lockers by what a turn does to them, where a turn is a tap on the deck or a card taken
// from the table.
class LockerTurnsTest : public TableTest {
protected:
    static Card& CardUnder(std::string_view kind) { return *FindLocker(kind)->m_attachedCard; }

    void TurnDeck(int times = 1) {
        for (int turn = 0; turn < times; ++turn) {
            TapDeck();
            Settle(1.5f);
        }
    }

    void Undo() {
        // Adds a booster before each use, so that the stock never limits a test.
        Profile().ChangeBoosterCount("undo", 1);
        m_driver.Tap("button_undo");
        Settle(1.5f);
    }

    /// With an open card that fits its rank.
    void Play(const Card& card) {
        SetOpenCard(GetNextCardName(card.m_name) + "_clubs");
        TapCard(card);
        Settle(2);
    }
};

TEST_F(LockerTurnsTest, AChainCostsADeckCardAndLeavesItsCardFree) {
    StartLevel({{"random_card_chain"}, {"card_key", 400}});
    const Card& card = CardUnder("chain");
    Play(card);
    // The first match is spent on the chain and the card stays. The second one takes the card.
    EXPECT_FALSE(card.m_attachedLocker);
    EXPECT_EQ(Table().m_cards.size(), 2u);
    Play(card);
    EXPECT_EQ(Table().m_cards.size(), 1u);
}

TEST_F(LockerTurnsTest, RanksStepRoundWithEveryTurnAndBackOnUndo) {
    StartLevel({{"random_card_up", -300}, {"random_card_down", 300}});
    Card& up = CardUnder("up_card");
    Card& down = CardUnder("down_card");
    up.SetCardNameAndSuit("king", "hearts", 0, false);
    down.SetCardNameAndSuit("2", "hearts", 0, false);
    TurnDeck();
    // Ranks form a ring: a king steps up to an ace, and a 2 steps down to one.
    EXPECT_EQ(up.m_name + " " + down.m_name, "ace ace");
    Undo();
    EXPECT_EQ(up.m_name + " " + down.m_name, "king 2");
    Play(up);
    // The card goes to the deck with the rank it had when tapped. Taking it is a turn as well, so
    // the other card steps from 2 to ace.
    EXPECT_EQ(OpenCard(), "king_hearts");
    EXPECT_EQ(Table().m_cardLockers.size(), 1u);
    EXPECT_EQ(down.m_name, "ace");
}

TEST_F(LockerTurnsTest, AnOverturnLockerFlipsOnlyAnUncoveredCard) {
    StartLevel({{"random_card_overturn", -300}, {"random_card_overturn", 300}, {"card_key", 340}});
    const Card& free = *Table().m_cards[0];
    const Card& covered = *Table().m_cards[1];
    // The free card starts face up, so the first turn hides it and the second shows it again. The
    // covered one starts face down, and a flip would open it.
    for (const bool open : {false, true}) {
        TurnDeck();
        EXPECT_EQ(free.m_opened, open);
        EXPECT_FALSE(covered.m_opened);
    }
}

TEST_F(LockerTurnsTest, ASafeChangesSuitEveryThirdTurnAndOpensToIt) {
    StartLevel({{"card_safe_suit"}});
    const CardLocker& safe = *FindLocker("safe_suit");
    const Card& card = *safe.m_attachedCard;
    const std::string first = card.m_suit;
    // Read before the turns, since the answer depends on the suit that the safe shows now. Both
    // suits are copies, because the card's own suit changes.
    const std::string second = safe.GetNextSafeSuitSuit(+1);
    TurnDeck(3);
    // The count runs 3, 2, 1, and the third turn changes the suit and starts again at 3. Undo
    // returns to the state before that turn, with the first suit and a count of 1.
    EXPECT_EQ(std::pair(card.m_suit, safe.m_health), std::pair(second, 3));
    Undo();
    EXPECT_EQ(std::pair(card.m_suit, safe.m_health), std::pair(first, 1));

    SetOpenCard("5_" + first);
    TapCard(card);
    Settle();
    EXPECT_TRUE(Table().m_cards.empty());
    EXPECT_TRUE(Table().m_gameplayFinsihed);
}

TEST_F(LockerTurnsTest, OnlyAnUncoveredBaseballKnocksOutADeckCard) {
    StartLevel({{"random_card_baseball", -300}, {"random_card_baseball", 300}, {"card_key", 340}}, 10);
    TurnDeck(2);
    EXPECT_EQ(TableDeck().m_deckCards.size(), 8u);
    TurnDeck();
    // The third turn costs two cards, the one turned up and the one knocked out. If the covered
    // baseball had struck too, 5 would be left.
    EXPECT_EQ(TableDeck().m_deckCards.size(), 6u);
    EXPECT_EQ(FindLocker("baseball")->m_health, 3);
}

TEST_F(LockerTurnsTest, TheClownGuardsHisBoxJumpsOnAndLeavesTheLastOne) {
    StartLevel({{"random_card_surprize_box", -300}, {"random_card_surprize_box", 300}});
    CardLocker* first = Table().m_cardLockers[0];
    CardLocker* second = Table().m_cardLockers[1];
    // The clown may start in either box. His box is the one with a count above 0, and it becomes
    // first.
    if (second->m_health > 0) std::swap(first, second);
    Play(*first->m_attachedCard);
    ASSERT_EQ(Table().m_cards.size(), 2u);

    TurnDeck(3);
    // The refused play was no turn, so the clown jumps after exactly these three and brings a
    // fresh count of 3 to the other box.
    EXPECT_EQ(std::pair(first->m_health, second->m_health), std::pair(0, 3));
    Play(*first->m_attachedCard);
    EXPECT_EQ(Table().m_cards.size(), 1u);
    // With one box left he has nowhere to jump, so he leaves and that card is free.
    EXPECT_EQ(second->m_health, 0);
}

TEST_F(LockerTurnsTest, ARopeSagsComesToRestAndPullsItsSecondCardAlong) {
    StartLevel({{"random_card_rope_1", -300}, {"random_card_rope_1", 300}, {"card_key", 700}});
    const CardLocker& locker = *FindLocker("rope");
    const auto& points = locker.GetRope()->ropeSegments;
    Settle();
    const engine::Vec2 middle = points[points.size() / 2].posNow;
    EXPECT_LT(middle.y, points.front().posNow.y - 40);
    EXPECT_GT(middle.y, points.front().posNow.y - 200);
    Settle(0.5f);
    // Exact equality is meant: half a second later the rope must have stopped, not merely slowed
    // down. The earlier position is a copy, while points refers to the live rope.
    EXPECT_EQ(points[points.size() / 2].posNow, middle);

    // Noted before the play, because this card leaves together with the first. It lands last and
    // so ends up as the open card.
    const std::string second = locker.m_attachedCard2->NameAndSuit();
    Play(*locker.m_attachedCard);
    EXPECT_EQ(Table().m_cards.size(), 1u);
    EXPECT_EQ(OpenCard(), second);
}

}  // namespace
