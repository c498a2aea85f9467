/*
 * Plays the tutorial lessons by taps and by a bot, on the table, in the level start dialog and on
 * the map. A lesson is known by its marker, which also appears in the log when it opens, and by
 * the active phrase and the object it points at. The usual path is to clear one lesson's flag,
 * bring about its situation, act as a player would, and check that the lesson closes, the dimming
 * goes and the table takes input again. Other cases disturb a lesson: missing objects, cards that
 * arrive early, dead ends and random input.
 */
#include <fmt/format.h>

#include "dialogs/level/LevelStartDialog.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "story/map/MapBoard.h"
#include "table/deck/DeckCard.h"
#include "tests/table/TableTest.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/TableSight.h"
#include "tools/playtest/bot/Bot.h"

namespace {

using engine::Vec2;

/// Past the first levels, whose own lessons would otherwise come in between.
constexpr std::string_view kLaterLevel = "13";

class TutorialTest : public TableTest {
protected:
    /// A player who has seen every lesson but this one.
    void StartWithout(std::string_view flag, std::string_view linearLevel = kLaterLevel) {
        // An empty flag stands for a lesson not yet seen. It turns to yes once the lesson is done.
        Start({.attributes = R"(coins="900")",
               .flags = {{std::string(flag), ""}, {"linear_level_stars_mode", std::string(linearLevel)}}});
    }

    // Null if no lesson is open, as the cast passes null through, so the tests also use it as a
    // yes or no.
    static TutorialDialog* Lesson() {
        return dynamic_cast<TutorialDialog*>(App().GetDialog(DialogTypes::TUTORIAL_DIALOG));
    }
    static bool IsOpen(std::string_view marker) { return Lesson() && Lesson()->m_specialMarker == marker; }
    // Counts lines in the log and so remembers lessons that are over. IsOpen could miss one that
    // the bot opens and finishes within a single step.
    int TimesOpened(std::string_view marker) const {
        const std::string line = fmt::format("Tutorial \"{}\" opens", marker);
        return static_cast<int>(std::ranges::count_if(
            m_driver.LogLines(), [&line](const auto& logged) { return logged.find(line) != logged.npos; }));
    }
    // The fade may stay active with no opacity left, so both are needed before the screen counts
    // as dark.
    static bool IsDark() {
        const engine::Object& fade = *Table().m_dialogsLayerFadeImageObj;
        return fade.IsActive() && fade.Get<engine::Graphic>()->Alpha() > 0;
    }
    /// The bot plays on, by taps, until the condition holds or the time is up.
    bool PlayUntil(const std::function<bool()>& isDone, double seconds = 90) {
        // The time is what the bot was given to play, so 90 seconds make about 300 steps. The
        // condition is tested before each step and once more after the last.
        for (double played = 0; played < seconds; played += kBotStep) {
            if (isDone()) return true;
            playtest::bot::PlayFor(m_driver, kBotStep);
        }
        return isDone();
    }
    // A spot near the edge, 45 percent of the width from the middle, meant to hit neither the
    // bubble nor what the lesson points at.
    void TapBeside() { m_driver.Tap(engine::ScreenSize() * Vec2(-0.45f, 0.4f)); }

    /// Whether the bubble, with Mira's portrait and name, stands in front of something drawn by `object`.
    static bool BubbleCovers(const engine::Object& object) {
        const engine::Rect bubble = Lesson()->GetObject().Find("root/bubble")->WorldRect();
        return std::ranges::any_of(object.GetAllBelow<engine::Graphic>(engine::Among::Active), [&](auto* part) {
            // Parts without a size have no area to cover, so they are left out before the
            // rectangles are compared.
            return part->GetObject().HasSize() && part->GetObject().WorldRect().Overlaps(bubble);
        });
    }
    /// Whether it stands in front of a card or locker that the lesson lifts.
    static bool BubbleHidesWhatIsLifted() {
        // Lifted cards and lockers are put beside the lesson under the same parent, so they are
        // found among its siblings. The filter leaves the lesson itself out.
        return std::ranges::any_of(Lesson()->GetObject().Parent()->Children(), [](const engine::Object* lifted) {
            return (lifted->Get<Card>() || lifted->Get<CardLocker>()) && BubbleCovers(*lifted);
        });
    }

    /// Whether every lifted locker is drawn over its card, as on the table, rather than hidden behind it.
    static bool LiftedLockersLieOverTheirCards() {
        return std::ranges::all_of(Lesson()->GetObject().Parent()->Children(), [](const engine::Object* lifted) {
            const auto* locker = lifted->Get<CardLocker>();
            // Children that are not lockers, and lockers without a card, have nothing to compare
            // and must not fail the check.
            if (!locker || !locker->m_attachedCard) return true;
            const engine::Object& card = locker->m_attachedCard->GetObject();
            // Siblings are drawn in order, so the card needs the lower index. A card that was not
            // lifted along lies under another parent, where indices cannot be compared.
            return card.Parent() != lifted->Parent() || card.SiblingIndex() < lifted->SiblingIndex();
        });
    }

    static constexpr double kBotStep = 0.3;
};

// One lesson to run: the level fixture that brings it about and its marker, which is at once the
// script's name and the profile flag.
struct LockerLesson {
    // GoogleTest finds this by argument lookup and prints the marker in failure messages instead
    // of raw bytes.
    friend void PrintTo(const LockerLesson& lesson, std::ostream* out) { *out << lesson.marker; }

    std::string_view fixture;
    std::string_view marker;
};

// Combines the table helpers with a parameter, so that one test body runs for each lesson in the
// list below.
class LockerLessonTest : public TutorialTest, public testing::WithParamInterface<LockerLesson> {};

// The bot finds its way through each lesson by what the hand points at, as a player would.
TEST_P(LockerLessonTest, OpensWhenItsObstacleFirstAppearsCanBeFinishedAndNeverComesAgain) {
    const auto [fixture, marker] = GetParam();
    StartWithout(marker);
    StartFixture(fixture);
    // Most open with the level, and are looked at before they are played through.
    if (m_driver.WaitUntil([] { return Lesson() && !Lesson()->m_onShow; }, 6)) {
        EXPECT_FALSE(BubbleHidesWhatIsLifted()) << marker;
        EXPECT_TRUE(LiftedLockersLieOverTheirCards()) << marker;
    }
    // Asks the log and not IsOpen, since the bot may already have finished the lesson by the time
    // the condition is tested.
    ASSERT_TRUE(PlayUntil([this, marker] { return TimesOpened(marker) > 0; })) << marker;
    ASSERT_TRUE(PlayUntil([] { return !Lesson(); }, 20));
    EXPECT_EQ(Profile().GetFlag(marker), "yes");
    EXPECT_FALSE(IsDark());

    StartFixture(fixture);
    // The condition never holds, so the bot plays the full twelve seconds, long enough to meet the
    // obstacle again. The count must stay at one.
    PlayUntil([] { return false; }, 12);
    EXPECT_EQ(TimesOpened(marker), 1);
}

// key_lock and stungun are listed twice because each of these levels teaches two lessons. The test
// names come from the marker for that reason, as names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LockerLessonTest,
    testing::Values(LockerLesson{"chain", "tutor_chain"}, LockerLesson{"up_down", "tutor_up_down_card"},
                    LockerLesson{"overturn", "tutor_overturn_locker"}, LockerLesson{"baseball", "tutor_baseball"},
                    LockerLesson{"surprize_box", "tutor_surprize_box"}, LockerLesson{"spyglass", "tutor_spyglass"},
                    LockerLesson{"key_lock", "tutor_lock"}, LockerLesson{"key_lock", "tutor_key"},
                    LockerLesson{"stungun", "tutor_stungun"}, LockerLesson{"stungun", "tutor_stungun_battery"},
                    LockerLesson{"safe_suit", "tutor_safe_suit"}, LockerLesson{"add_cards", "tutor_add_cards"},
                    LockerLesson{"rope", "tutor_rope"}, LockerLesson{"red_black", "tutor_red_black_card"},
                    LockerLesson{"doubles", "tutor_double_card"}, LockerLesson{"wide", "tutor_scroll"},
                    LockerLesson{"paint_can", "tutor_blot"}),
    [](const auto& lesson) { return std::string(lesson.param.marker); });

// The fixture's first chain in table order lies covered; the lesson is about the one that can be tapped, and the deck's
// first card sets it free.
TEST_F(TutorialTest, TheChainLessonsOneTapFreesAnUncoveredChain) {
    StartWithout("tutor_chain");
    StartFixture("chain");
    ASSERT_TRUE(m_driver.WaitUntil([] { return IsOpen("tutor_chain") && !Lesson()->m_onShow; }));
    // The object that the hand points at, here the chained card.
    const engine::Object* chained = Lesson()->WayOn();
    ASSERT_TRUE(chained && Table().IsUpperCard(*chained->Get<Card>()));
    const std::size_t chains = Table().GetCardLockersByName("chain").size();
    m_driver.Wait(1);
    m_driver.Tap(chained->WorldPosition());
    Settle();
    EXPECT_EQ(Lesson(), nullptr);
    // Exactly one chain is gone, so the tap freed the card and touched no other.
    EXPECT_EQ(Table().GetCardLockersByName("chain").size(), chains - 1);
}

TEST_F(TutorialTest, AScriptThatCannotGoOnClosesAndLeavesTheTableFree) {
    StartFixture("doubles");
    // No phrases; a missing chained card, lock or key; no move yet to undo; cards still in the pile.
    for (const std::string_view marker : {"no_such_script", "tutor_chain", "tutor_key", "miss_turn", "add_5_cards"}) {
        // Each script starts without something it needs and has to give up by itself. Left open,
        // it would keep the table dark and deaf to taps.
        App().CreateTutorialDialog(marker, -1);
        m_driver.Wait(1.5);
        EXPECT_EQ(Lesson(), nullptr) << marker;
        EXPECT_FALSE(IsDark()) << marker;
        EXPECT_TRUE(playtest::AcceptsInput(Table())) << marker;
    }
    EXPECT_TRUE(Logged("no tutorial script"));
}

// The lessons that stand in a lower corner fit there on every screen, rather than in front of the deck.
TEST_F(TutorialTest, TheFirstLessonLeavesTheDeckInSight) {
    Start({.flags = {{"linear_level_stars_mode", "1"}}});
    StartShippedLevel(1, 1);
    ASSERT_TRUE(m_driver.WaitUntil([] { return IsOpen("first_level") && !Lesson()->m_onShow; }, 6));
    // Their faces, that is: a soft shadow may reach under the bubble's edge.
    const auto face = [](const DeckCard* card) {
        const auto parts = card->GetObject().GetAllBelow<engine::Graphic>(engine::Among::Active);
        // Searches by the object's name through a projection. A card without such a part gives
        // null, which the loop below asserts against first.
        const auto image = std::ranges::find(parts, std::string_view("image"),
                                             [](auto* part) { return std::string_view(part->GetObject().Name()); });
        return image == parts.end() ? nullptr : &(*image)->GetObject();
    };
    // The open card and the last one in the pile, the two that the player must see to use the
    // deck.
    for (const DeckCard* card : {TableDeck().m_upperCard.Get(), TableDeck().m_deckCards.back().Get()}) {
        ASSERT_TRUE(face(card));
        EXPECT_FALSE(BubbleCovers(*face(card)));
    }
    EXPECT_FALSE(BubbleHidesWhatIsLifted());
}

// The last phrase lets the table play freely; a player who has turned the whole pile over instead of playing comes to a
// dead end there, and must then reach the buttons that end the level or buy more cards.
TEST_F(TutorialTest, TheFirstLessonLetsGoAtADeadEnd) {
    Start({.flags = {{"linear_level_stars_mode", "1"}}});
    StartShippedLevel(1, 1);
    // Phrases count from zero, so this is the fifth. The bot plays the guided part, and the test
    // takes over from here.
    ASSERT_TRUE(PlayUntil([] { return IsOpen("first_level") && Lesson()->m_activePhraseId == 4; }));
    // Ends because each tap turns one card over. The wait lets it land before the next tap.
    while (!TableDeck().m_deckCards.empty()) {
        TapDeck();
        m_driver.Wait(0.8);
    }
    ASSERT_TRUE(IsOpen("first_level"));
    // What fits depends on the cards left on the board, so ranks are tried until one has no move.
    // The assertion after the loop catches the case where none will do.
    for (const std::string_view rank : {"ace", "3", "5", "7", "9", "jack", "king"}) {
        SetOpenCard(std::string(rank) + "_hearts");
        if (!Table().IsBoardHaveRightTurnRightNow()) break;
    }
    ASSERT_FALSE(Table().IsBoardHaveRightTurnRightNow());
    // Gives the lesson time to notice the dead end and close by itself, with no tap to help it.
    m_driver.Wait(2.5);
    EXPECT_EQ(Lesson(), nullptr);
    EXPECT_FALSE(IsDark());
    // The tap gets through only if the lesson no longer blocks the table. The lose dialog is the
    // proof.
    m_driver.Tap(Table().m_endTurnButton->WorldPosition());
    Settle();
    EXPECT_TRUE(App().GetDialog(DialogTypes::LOSE_DIALOG));
}

// Sets up the offer of five cards, which depends on an empty pile together with a board that has
// no move.
class AddFiveCardsTest : public TutorialTest {
protected:
    /// Nothing on the table fits, and the pile holds one card.
    void StartDeadEnd() {
        StartWithout("was_add_5_cards_tutor");
        StartLevel({{"king_clubs", -300}, {"king_hearts", 300}}, 1);
        SetOpenCard("5_spades");
        TapDeck();
        // Turning over the last card replaced the open one, so the five is set again. Neither king
        // fits on it, and the pile is now empty.
        SetOpenCard("5_spades");
    }
};

TEST_F(AddFiveCardsTest, TheLastPileCardWithNoMoveLeftOffersFiveFreeCards) {
    StartDeadEnd();
    ASSERT_TRUE(m_driver.WaitUntil([] { return IsOpen("add_5_cards") && !Lesson()->m_onShow; }));
    // A tap elsewhere must not dismiss this offer, unlike the joker's explanation further down.
    TapBeside();
    m_driver.Wait(0.5);
    EXPECT_TRUE(IsOpen("add_5_cards"));

    const int coins = Profile().m_coins;
    m_driver.Tap(Table().m_buy5CardsButton->WorldPosition());
    Settle();
    EXPECT_EQ(Lesson(), nullptr);
    // Once the table has settled, four of the five cards are in the pile. The coins are unchanged,
    // so the usual price was not taken.
    EXPECT_EQ(TableDeck().m_deckCards.size(), 4u);
    EXPECT_EQ(Profile().m_coins, coins);
    EXPECT_EQ(Profile().GetFlag("was_add_5_cards_tutor"), "yes");
}

// The offer waits a second, in which the pile may be refilled or the level end; then it never opens, and comes
// another time. Opened, it closes as soon as the pile is no longer empty.
TEST_F(AddFiveCardsTest, StaysAwayOrClosesOnceCardsArriveOrTheLevelEnds) {
    StartDeadEnd();
    // Inside the second that the offer waits, so the new card arrives before it would open.
    m_driver.Wait(0.3);
    Table().AddCardsToTheDeck(1, false, true, false);
    Settle();
    EXPECT_EQ(TimesOpened("add_5_cards"), 0);
    // The flag must stay unset, or the player would lose an offer that was never shown.
    EXPECT_NE(Profile().GetFlag("was_add_5_cards_tutor"), "yes");
    EXPECT_TRUE(playtest::AcceptsInput(Table()));

    // Turns over the card just added, which brings back the dead end and starts the wait again.
    // This time the level ends within it.
    TapDeck();
    SetOpenCard("5_spades");
    m_driver.Wait(0.3);
    m_driver.Tap(Table().m_endTurnButton->WorldPosition());
    Settle();
    EXPECT_EQ(TimesOpened("add_5_cards"), 0);
    EXPECT_TRUE(App().GetDialog(DialogTypes::LOSE_DIALOG));
}

TEST_F(AddFiveCardsTest, AnOpenOfferClosesWhenCardsComeAnyway) {
    StartDeadEnd();
    ASSERT_TRUE(m_driver.WaitUntil([] { return IsOpen("add_5_cards"); }));
    // The cards come while the offer is open. It has to close although its button was not pressed.
    Table().AddCardsToTheDeck(2, false, true, false);
    m_driver.Wait(1.5);
    EXPECT_EQ(Lesson(), nullptr);
    EXPECT_FALSE(IsDark());
    EXPECT_TRUE(playtest::AcceptsInput(Table()));
}

TEST_F(TutorialTest, AMissedMoveIsUndoneForFree) {
    StartWithout("was_miss_turn");
    StartLevel({{"6_clubs", -300}, {"king_hearts", 300}});
    SetOpenCard("7_spades");
    // The six would fit on the seven, so turning over a pile card instead is the missed move.
    TapDeck();
    ASSERT_TRUE(m_driver.WaitUntil([] { return IsOpen("miss_turn") && !Lesson()->m_onShow; }));
    const int coins = Profile().m_coins;
    m_driver.Tap(Table().m_buttonUndo->WorldPosition());
    Settle();
    EXPECT_EQ(Lesson(), nullptr);
    // The undo brings back the seven, and the coins stay as they were.
    EXPECT_EQ(OpenCard(), "7_spades");
    EXPECT_EQ(Profile().m_coins, coins);
}

TEST_F(TutorialTest, LevelThreeHandsOutAFreeJokerAtItsDeadEnd) {
    StartWithout("was_joker_tutor", "3");
    StartShippedLevel(1, 3);
    const int jokers = Profile().GetBoosterCount("joker");
    const int coins = Profile().m_coins;
    // The bot reaches the dead end by itself within 30 seconds of play. The level's own cards
    // decide when that is.
    ASSERT_TRUE(PlayUntil([] { return IsOpen("joker_tutor"); }, 30));
    ASSERT_TRUE(PlayUntil([] { return !Lesson(); }, 20));
    EXPECT_GE(TimesOpened("joker_tutor"), 1);
    EXPECT_EQ(OpenCard(), "joker_joker");
    // The joker lies open on the table, yet neither the stock of jokers nor the coins went down,
    // so it was a gift.
    EXPECT_EQ(Profile().GetBoosterCount("joker"), jokers);
    EXPECT_EQ(Profile().m_coins, coins);
}

TEST_F(TutorialTest, AJokerOnAJokerIsExplainedInstead) {
    // No flag is cleared here: this explanation answers the tap on the joker button and does not
    // depend on a lesson being unseen.
    Start();
    StartLevel({{"6_clubs", -300}, {"king_hearts", 300}});
    SetOpenCard("joker_joker");
    const int coins = Profile().m_coins;
    m_driver.Tap(Table().m_buttonJoker->WorldPosition());
    ASSERT_TRUE(m_driver.WaitUntil([] { return Lesson() && !Lesson()->m_onShow; }));
    EXPECT_TRUE(IsDark());
    // The explanation is left standing for a second before the tap that dismisses it.
    m_driver.Wait(1);
    TapBeside();
    Settle();
    EXPECT_EQ(Lesson(), nullptr);
    EXPECT_EQ(Profile().m_coins, coins);
}

// One booster's lesson: the linear level at which it is due, the flag that records it, the
// script's marker and the button it highlights.
struct BoosterLesson {
    friend void PrintTo(const BoosterLesson& lesson, std::ostream* out) { *out << lesson.marker; }

    std::string_view level;
    std::string_view flag;
    std::string_view marker;
    // A pointer to a member, because the dialog does not exist yet when the parameters are made.
    // The test applies it to the open dialog.
    engine::Ref<engine::Object> LevelStartDialog::*button;
};

class BoosterLessonTest : public TutorialTest, public testing::WithParamInterface<BoosterLesson> {};

TEST_P(BoosterLessonTest, OnlyTheHighlightedBoosterThenPlayWorkAndBothAreFree) {
    const BoosterLesson& lesson = GetParam();
    // With no coins at all, the booster can only be had for free.
    Start({.attributes = R"(coins="0")",
           .flags = {{std::string(lesson.flag), ""}, {"linear_level_stars_mode", std::string(lesson.level)}}});
    Settle(2);
    m_driver.Tap("button_play");
    ASSERT_TRUE(m_driver.WaitUntil([&lesson] { return IsOpen(lesson.marker) && !Lesson()->m_onShow; }));
    auto* levelStart = dynamic_cast<LevelStartDialog*>(App().GetDialog(DialogTypes::LEVEL_START_DIALOG));
    ASSERT_TRUE(levelStart);

    // Play is tapped first, out of turn. The phrase must stay at 0 and the dialog open, or the
    // level would start without the booster.
    m_driver.Tap(*levelStart->m_playButton);
    m_driver.Wait(0.5);
    EXPECT_EQ(Lesson()->m_activePhraseId, 0);
    m_driver.Tap(*(levelStart->*lesson.button));
    m_driver.Wait(0.5);
    // Only the highlighted booster moves the lesson on, and with phrase 1 the play button works.
    EXPECT_EQ(Lesson()->m_activePhraseId, 1);
    m_driver.Tap(*levelStart->m_playButton);
    WaitForTable();
    EXPECT_EQ(Lesson(), nullptr);
    EXPECT_EQ(Profile().m_coins, 0);
    EXPECT_EQ(Profile().GetFlag(lesson.flag), "yes");
}

// The boosters are taught at levels 5, 7 and 9, one at a time.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterLessonTest,
                         testing::Values(BoosterLesson{"5", "was_joker_booster_tutor", "joker_booster",
                                                       &LevelStartDialog::m_boosterJokerButton},
                                         BoosterLesson{"7", "was_rocket_booster_tutor", "rocket_booster",
                                                       &LevelStartDialog::m_boosterRocketsButton},
                                         BoosterLesson{"9", "was_shield_booster_tutor", "shield_booster",
                                                       &LevelStartDialog::m_boosterComboShieldButton}),
                         [](const auto& lesson) { return std::string(lesson.param.marker); });

// Starts on the map's first scene, where the linear level and the stars decide which lesson comes
// up.
class MapLessonTest : public TutorialTest {
protected:
    void StartOnFirstPoints(std::string_view linearLevel, int stars) {
        Start({.attributes = fmt::format(R"(stars="{}")", stars),
               .flags = {{"active_scene", "1"},
                         {"scene_presentation", "scene_01_presentation"},
                         {"scene_dlg", "scene_01scene_01_dialog_01"},
                         {"linear_level_stars_mode", std::string(linearLevel)}}});
    }
    static MapBoard& Map() { return *App().m_mapBoard; }
};

TEST_F(MapLessonTest, ANewPlayerIsLedToTheFirstLevel) {
    StartOnFirstPoints("1", 0);
    // The lesson may be open before it points at anything, so both are waited for.
    ASSERT_TRUE(m_driver.WaitUntil([] { return IsOpen("map_first_ap") && Lesson()->WayOn(); }));
    EXPECT_EQ(Lesson()->WayOn(), Map().m_buttonPlay.Get());
    // A tap anywhere but on the play button must lead nowhere.
    TapBeside();
    m_driver.Wait(1);
    EXPECT_EQ(App().GetDialog(DialogTypes::LEVEL_START_DIALOG), nullptr);

    m_driver.Tap(Map().m_buttonPlay->WorldPosition());
    ASSERT_TRUE(m_driver.WaitUntil([] { return App().GetDialog(DialogTypes::LEVEL_START_DIALOG); }));
    m_driver.Wait(1.5);
    auto* levelStart = dynamic_cast<LevelStartDialog*>(App().GetDialog(DialogTypes::LEVEL_START_DIALOG));
    ASSERT_TRUE(levelStart && Lesson());
    // The same lesson goes on in the level start dialog, where it now points at that dialog's own
    // play button.
    EXPECT_EQ(Lesson()->WayOn(), levelStart->m_playButton.Get());
    // The close button is blocked during the lesson, so the dialog must still be there afterwards.
    m_driver.Tap("button_close");
    m_driver.Wait(1);
    EXPECT_TRUE(App().GetDialog(DialogTypes::LEVEL_START_DIALOG));
    m_driver.Tap(*levelStart->m_playButton);
    WaitForTable();
    EXPECT_EQ(Table().m_boardIdx, 1);
    // The map's lesson hands over to the first level's own, with no gap in which the player is
    // left alone.
    EXPECT_TRUE(IsOpen("first_level"));
}

TEST_F(MapLessonTest, TheFirstStarIsLedToTheFirstPoint) {
    StartOnFirstPoints("2", 1);
    ASSERT_TRUE(m_driver.WaitUntil([] { return IsOpen("map_first_ap_stars_mode") && Lesson()->WayOn(); }));
    m_driver.Wait(0.5);
    m_driver.Tap(Lesson()->WayOn()->WorldPosition());
    m_driver.Wait(1);
    EXPECT_EQ(Lesson(), nullptr);
    // The one star was spent on the point, so the tap did more than close the lesson.
    EXPECT_EQ(Profile().m_stars, 0);
}

/// Random taps, drags and focus changes while a lesson runs: afterwards the lesson can still be finished, or it has
/// closed, and the player is never left without a way on.
class MonkeyInLessonTest : public TutorialTest, public testing::WithParamInterface<LockerLesson> {};

TEST_P(MonkeyInLessonTest, NeverLeavesThePlayerStuck) {
    const auto [fixture, marker] = GetParam();
    // An empty fixture stands for the first shipped level, whose lesson belongs to linear level 1.
    // The others start past the early lessons.
    StartWithout(marker, fixture.empty() ? "1" : kLaterLevel);
    fixture.empty() ? StartShippedLevel(1, 1) : StartFixture(fixture);
    ASSERT_TRUE(PlayUntil([this, marker] { return TimesOpened(marker) > 0; })) << marker;
    // Up to four bouts, and fewer if the random input happens to finish or close the lesson.
    for (int bout = 0; bout < 4 && Lesson(); ++bout) playtest::RunMonkey(m_driver, 6, bout);
    EXPECT_TRUE(PlayUntil([] { return !Lesson(); }, 60));
    // There are three good ends: no table is active any more, the table takes input, or its game
    // is over. The bot gets 30 seconds to reach one, since the table may still be busy.
    EXPECT_TRUE(PlayUntil(
        [] {
            const GameBoard* table = playtest::ActiveTable();
            return !Lesson() && (!table || playtest::AcceptsInput(*table) || table->m_gameplayFinsihed);
        },
        30));
}

// A selection of lessons, among them the first level's with its empty fixture.
INSTANTIATE_TEST_SUITE_P(Lessons, MonkeyInLessonTest,
                         testing::Values(LockerLesson{"", "first_level"}, LockerLesson{"chain", "tutor_chain"},
                                         LockerLesson{"key_lock", "tutor_key"},
                                         LockerLesson{"stungun", "tutor_stungun_battery"},
                                         LockerLesson{"paint_can", "tutor_blot"}, LockerLesson{"rope", "tutor_rope"}),
                         [](const auto& lesson) { return std::string(lesson.param.marker); });

}  // namespace
