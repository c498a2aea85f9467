/*
 * Lets the rater play small levels built in the tests and checks the figures it returns. Level
 * wraps cards in the level text, and Rate plays it for a number of games with a fixed seed.
 * Results that depend on luck are only bounded or compared with each other, while games with one
 * possible end are checked exactly.
 */
#include <gmock/gmock.h>

#include "tests/support/Paths.h"
#include "tools/rate-levels/LevelRater.h"

namespace {

// The place in the story defaults to 50; only the test of the first level passes 1.
rating::Rating Rate(const std::string& level, int games, std::uint64_t seed = 1, int levelInStory = 50) {
    return rating::LevelRater(level, {.resources = BakedResources(), .seed = seed, .level = levelInStory}).Rate(games);
}

std::string Level(std::string_view cards, int deckCards = 20) {
    return fmt::format(R"(<Level deck_cards_count="{}">{}</Level>)", deckCards, cards);
}

/// Two rows of plain cards, the front row on the back one.
std::string TwoRows() {
    std::string cards;
    // Six cards at y 330 from x 300 to 1125 have queue 1. The other six lie 80 to the right and
    // 100 lower with queue 2, so they cover part of the back row.
    for (int i = 0; i < 12; ++i) {
        cards += fmt::format(R"(<Object image="random_card" center_pos="{} {}" render_queue="{}"/>)",
                             i < 6 ? 300 + i * 165 : 380 + (i - 6) * 165, i < 6 ? 330 : 430, i < 6 ? 1 : 2);
    }
    return Level(cards, 10);
}

TEST(LevelRaterTest, CountsWinsAndLossesOfTheGamesAskedFor) {
    const rating::Rating won = Rate(Level(R"(<Object image="random_card" center_pos="720 390"/>)"), 4);
    EXPECT_EQ(won.games, 4);
    EXPECT_EQ(won.WinPercent(), 100);
    EXPECT_EQ(won.cardsLeft, 0);

    // A lock without its key can never be taken.
    const rating::Rating lost = Rate(Level(R"(<Object image="card_lock" center_pos="720 390"/>)", 2), 3);
    EXPECT_EQ(lost.games, 3);
    EXPECT_EQ(lost.wins, 0);
    // Each of the 3 lost games leaves one card, so this figure is an average for a game and not a
    // sum, which would be 3.
    EXPECT_EQ(lost.cardsLeft, 1);
}

TEST(LevelRaterTest, TheSameSeedPlaysTheSameGames) {
    const rating::Rating first = Rate(TwoRows(), 30, 7);
    const rating::Rating again = Rate(TwoRows(), 30, 7);
    EXPECT_EQ(first.wins, again.wins);
    EXPECT_EQ(first.cardsLeft, again.cardsLeft);
    EXPECT_EQ(first.combos, again.combos);
    // Neither certain nor hopeless, or the figures would say nothing.
    EXPECT_GT(first.wins, 0);
    EXPECT_LT(first.wins, 30);
}

TEST(LevelRaterTest, ALessonDueOnALongDealDoesNotHoldUpTheTester) {
    // Forty cards and a long pile take longer to deal than a locker's lesson waits to open.
    std::string cards = R"(<Object image="random_card_up" center_pos="160 250" render_queue="1"/>)";
    // The cards fill eight columns and five rows, and the face-up card above takes place 0. Card
    // 39, for example, lies at 160 + 7 * 165 = 1315 and 250 + 4 * 110 = 690 with queue 5.
    for (int i = 1; i < 40; ++i) {
        cards += fmt::format(R"(<Object image="random_card" center_pos="{} {}" render_queue="{}"/>)",
                             160 + (i % 8) * 165, 250 + (i / 8) * 110, 1 + i / 8);
    }
    const rating::Rating rating = Rate(Level(cards, 40), 2);
    // Getting here at all is the point, as a tester held up by the lesson would not finish both
    // games.
    EXPECT_EQ(rating.games, 2);
}

TEST(LevelRaterTest, RatesTheFirstLevelAsItIsPlayedAndNotWithEveryCardAMatch) {
    const rating::Rating rating = Rate(TwoRows(), 30, 7, 1);
    EXPECT_EQ(rating.games, 30);
    // If every card were a match, all 30 games would be won.
    EXPECT_LT(rating.wins, 30);
}

TEST(LevelRaterTest, RefusesALevelThatCannotBeRead) {
    // The first text is XML that is not closed; the second is well formed but has no cards.
    EXPECT_THROW(Rate("<Level>", 1), playtest::Failure);
    EXPECT_THROW(Rate(Level(""), 1), playtest::Failure);
}

}  // namespace
