/*
 * Checks which deck card may be played on which table card, and that the helper for forced cards
 * picks one that may. Names have the form rank_suit and are split before they reach
 * IsNearCardsNames. Beside plain neighbours in rank there are jokers, colour cards, safes, double
 * ranks and blots, each with a rule of its own.
 */
#include "table/rules/CardRules.h"

#include "table/lockers/CardLocker.h"
#include "tests/play/GameTest.h"

using namespace CommonFunctions;

namespace {

bool Fits(std::string_view deckCard, std::string_view tableCard, const CardLocker* locker = nullptr) {
    return IsNearCardsNames(GetCardNameByNameAndSuit(deckCard), GetCardNameByNameAndSuit(tableCard),
                            GetCardSuitByNameAndSuit(deckCard), GetCardSuitByNameAndSuit(tableCard), locker);
}

class CardRulesTest : public GameTest {
protected:
    CardRulesTest() { m_driver.Frame(); }

    // Every call recolours and returns the same locker, so a pointer from an earlier call changes
    // colour with it.
    const CardLocker* Blot(std::string_view colour) {
        m_blot.m_name = "blot";
        m_blot.m_lockerTask = colour;
        return &m_blot;
    }

private:
    CardLocker m_blot;
};

TEST_F(CardRulesTest, PlayRuleIsTheSameEitherWayRound) {
    // A safe asks for its suit alone, and a colour card for its colour. A double card fits through
    // either rank: the 2 meets king-ace at the ace, and jack-queen meets it at the king, but a
    // jack is next to neither. Devices such as the key refuse even a joker.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"7_clubs", "8_hearts", true},
        {"ace_clubs", "2_clubs", true},
        {"10_clubs", "jack_spades", true},
        {"7_clubs", "7_hearts", false},
        {"7_clubs", "9_clubs", false},
        {"king_clubs", "2_clubs", false},
        {"joker_joker", "safesuit_clubs", true},
        {"joker_joker", "key_key", false},
        {"joker_joker", "paintcan_paintcan", false},
        {"black_black", "4_clubs", true},
        {"black_black", "4_hearts", false},
        {"black_black", "red_red", false},
        {"red_red", "red_red", true},
        {"red_red", "safesuit_hearts", true},
        {"3_hearts", "safesuit_hearts", true},
        {"3_hearts", "safesuit_diamonds", false},
        {"queen_clubs", "jack-queen_hearts", true},
        {"2_clubs", "king-ace_hearts", true},
        {"jack_clubs", "king-ace_hearts", false},
        {"jack-queen_clubs", "king-ace_hearts", true},
        {"2_clubs", "no_such", false},
    };
    for (const auto& [first, second, fits] : cases) {
        // Both orders are tried, since the rule must not depend on which card lies on the table.
        EXPECT_EQ(Fits(first, second), fits) << second << " onto " << first;
        EXPECT_EQ(Fits(second, first), fits) << first << " onto " << second;
    }
}

TEST_F(CardRulesTest, BlotAsksOnlyForItsColour) {
    // A blot replaces the rank rule: the 5 goes on a 9 because it is red, and below it is refused
    // by a 6, its neighbour, because it is not black.
    EXPECT_TRUE(Fits("5_hearts", "9_spades", Blot("red")));
    EXPECT_FALSE(Fits("5_hearts", "6_spades", Blot("black")));
    EXPECT_TRUE(Fits("joker_joker", "6_spades", Blot("black")));
}

TEST_F(CardRulesTest, CheatFitsAnythingButDevices) {
    Globals::gGameBoardCheatsEnabled = true;
    // Same suit and six ranks apart, so nothing but the cheat allows it.
    EXPECT_TRUE(Fits("3_clubs", "9_clubs"));
    EXPECT_FALSE(Fits("3_clubs", "key_key"));
}

TEST_F(CardRulesTest, ForcedCardAlwaysFits) {
    EXPECT_THAT(GetForceNearCardNameAndSuit("king-ace", "clubs"), testing::StartsWith("ace_"));
    // Repeated because the helper may choose differently from call to call, and every choice has
    // to fit.
    for (int round = 0; round < 20; ++round) {
        for (const char* card : {"10_clubs", "ace_hearts", "jack-queen_clubs", "red_red", "safesuit_spades"}) {
            const std::string name = GetCardNameByNameAndSuit(card);
            const std::string suit = GetCardSuitByNameAndSuit(card);
            EXPECT_TRUE(Fits(GetForceNearCardNameAndSuit(name, suit), card)) << card;
        }
        // The card is a red 7, but under a black blot the forced card has to be black.
        EXPECT_TRUE(Fits(GetForceNearCardNameAndSuit("7", "hearts", Blot("black")), "7_hearts", Blot("black")));
    }
}

}  // namespace
