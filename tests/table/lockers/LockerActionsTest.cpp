// Lockers that act on the table: pairs, shots, paint, packets and the spyglass.

#include "dialogs/level/StartBoosters.h"
#include "table/rules/CardRules.h"
#include "tests/table/TableTest.h"

namespace {

// Plays small tables until a locker has done its work. A slot is a card name and an x position,
// and a card listed later covers a close earlier one, as 340 does 300, until it leaves.
class LockerActionsTest : public TableTest {
protected:
    static bool IsWon() { return Table().m_cards.empty() && Table().m_gameplayFinsihed; }

    // Puts a card one rank higher on the deck first, so that the tap is a legal move whatever was
    // open before.
    void Take(std::string_view card) {
        SetOpenCard(CommonFunctions::GetNextCardName(FindCard(card)->m_name) + "_clubs");
        TapCard(card);
        Settle(1.5f);
    }
};

TEST_F(LockerActionsTest, AKeyNeedsAnUncoveredLockAndTheLastPairWins) {
    StartLevel({{"card_key", -300}, {"card_lock", 300}, {"7_clubs", 340}});
    // The 7 still covers the lock, so the key finds no partner and all three cards stay.
    TapCard("key");
    Settle(1);
    ASSERT_EQ(Table().m_cards.size(), 3u);
    Take("7");
    TapCard("lock");
    EXPECT_TRUE(Table().IsLockerRemovingCards());
    Settle();
    EXPECT_TRUE(IsWon());
    EXPECT_FALSE(Table().IsLockerRemovingCards());
}

TEST_F(LockerActionsTest, AStungunFiresOnceAfterItsLastBattery) {
    StartLevel({{"card_stungun"},
                {"card_stungun_battery", -200},
                {"card_stungun_battery", 200},
                {"2_clubs", -600},
                {"5_clubs", 400},
                {"9_clubs", 600}});
    TapCard("stungunbattery");
    TapCard("stungun");
    Settle(15);
    // Six cards less the gun, its two batteries and two shot cards leave one. A second volley
    // would have had that one to aim at.
    EXPECT_EQ(Table().m_cards.size(), 1u);
    EXPECT_TRUE(Table().m_cardLockers.empty());
    EXPECT_FALSE(Logged("leaving already"));
}

TEST_F(LockerActionsTest, ABatteryGoesToTheGunThatNeedsLeastAndAChargedGunTakesNoMore) {
    StartLevel({{"card_stungun", -600},
                {"card_stungun", -400},
                {"card_stungun_battery"},
                {"card_stungun_battery", 200},
                {"card_stungun_battery", 400}});
    const Card& charged = *Table().m_cards[0];
    TapCard("stungunbattery");
    // One battery is enough for the first gun. The tap on it must therefore leave the other two
    // batteries lying, and the two taps further down use them up on the second gun.
    EXPECT_EQ(charged.m_attachedLocker->m_health, 0);
    TapCard(charged);
    Settle();
    EXPECT_EQ(Table().GetAllCardsByName("stungunbattery").size(), 2u);

    // With nothing to shoot at, the gun itself is the last card to leave.
    TapCard("stungun");
    TapCard("stungun");
    Settle();
    EXPECT_TRUE(IsWon());
}

TEST_F(LockerActionsTest, SpareRocketsGoWideAndTheBoostersCardOpensAfterwards) {
    Start();
    Globals::gBoosterRocketsActive = true;
    StartLevel({{"2_clubs"}, {"7_hearts", 40}, {"9_spades", 400}, {"card_key", -400}});
    Take("7");
    const Card& launcher = *FindCard("2");
    // Nothing covers the 2 any more, but its rockets keep it face down until a tap fires them.
    ASSERT_FALSE(launcher.m_opened);
    TapCard(launcher);
    Settle(7);
    EXPECT_FALSE(FindCard("9"));
    EXPECT_TRUE(FindCard("key"));
    EXPECT_TRUE(launcher.m_opened);
    EXPECT_FALSE(launcher.m_attachedLocker);
}

TEST_F(LockerActionsTest, APaintCanBlotsWhatItCanAndABlotComesOffByColour) {
    StartLevel({{"card_paint_can"}, {"7_clubs", 40}, {"2_hearts", 400}});
    const std::string color = FindLocker("paint_can")->m_lockerSpecialParam;
    Take("7");
    Settle(1);
    ASSERT_EQ(Table().m_cards.size(), 1u);
    ASSERT_EQ(Table().GetCardLockersByName("blot").size(), 1u);

    // The wrong colour goes first, because the right one removes the blot. For a red blot that is
    // 9_spades and then 9_hearts. A 9 is no neighbour of the 2, so colour alone decides.
    for (const bool fits : {false, true}) {
        SetOpenCard(fits == (color == "red") ? "9_hearts" : "9_spades");
        TapCard("2");
        Settle(2);
        EXPECT_EQ(FindLocker("blot") == nullptr, fits);
    }
}

TEST_F(LockerActionsTest, APacketDealsItsCardsOnceUncovered) {
    StartLevel({{"2_hearts", -40}, {"add_cards_3"}, {"7_clubs", 40}}, 5);
    EXPECT_EQ(TableDeck().m_deckCards.size(), 5u);
    Take("7");
    Settle();
    // The 5 cards from the start and 3 from the packet, which also uncovers the 2 as it leaves.
    EXPECT_EQ(TableDeck().m_deckCards.size(), 8u);
    EXPECT_TRUE(FindCard("2")->m_opened);
}

TEST_F(LockerActionsTest, ASpyglassAsksForASuitThenARank) {
    StartLevel({{"card_spyglass_2", -400}, {"card_key", -700}, {"9_spades"}, {"7_hearts", 40}});
    const CardLocker& spyglass = *FindLocker("spyglass");
    EXPECT_EQ(spyglass.m_lockerTask, "hearts");
    Take("7");
    // The 7 met the suit task and uncovered the 9. One step is left, and it now asks for the rank
    // of that card.
    EXPECT_EQ(std::pair(spyglass.m_lockerTask, spyglass.m_health), std::pair(std::string("9"), 1));
    Take("9");
    EXPECT_FALSE(FindCard("spyglass"));
}

TEST_F(LockerActionsTest, ASpyglassWhoseCardIsShotPicksANewTask) {
    // The heart under the spyglass is no use to it.
    StartLevel({{"3_hearts", -440},
                {"card_spyglass_2", -400},
                {"9_spades"},
                {"7_hearts", 40},
                {"card_stungun", 400},
                {"card_stungun_battery", 600}});
    ASSERT_EQ(FindLocker("spyglass")->m_lockerTask, "hearts");
    TapCard("stungun");
    Settle(4);
    // With the 7 shot, the 9 is uncovered and becomes the task. The 3 cannot be, since it lies
    // under the spyglass itself.
    EXPECT_EQ(FindLocker("spyglass")->m_lockerTask, "9");
}

TEST_F(LockerActionsTest, ASpyglassThatLeavesByItselfCanWinTheLevel) {
    StartLevel({{"card_spyglass_2"}, {"card_lock", 40}, {"card_key", 400}});
    TapCard("key");
    // The key and the lock leave as a pair and uncover the spyglass. No card is left for it to ask
    // for, so it goes too and the table is empty.
    Settle(4);
    EXPECT_TRUE(IsWon());
}

TEST_F(LockerActionsTest, NothingOfALockersActionReachesTheNextLevel) {
    StartLevel({{"add_cards_3"}, {"7_clubs", 40}, {"2_hearts", 400}});
    SetOpenCard("8_clubs");
    TapCard("7");
    // Shorter than the wait in Take, so the next level starts while the packet is still at work.
    // Its 3 cards must not join the new pile of 5.
    Settle(0.9f);
    StartLevel({{"2_hearts"}}, 5);
    EXPECT_EQ(TableDeck().m_deckCards.size(), 5u);
    EXPECT_FALSE(Table().m_hudLayer->Find("card_small_1"));
}

}  // namespace
