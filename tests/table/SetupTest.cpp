/*
 * Checks what a level looks like once it is dealt and what starting it costs: covered and open
 * cards, heaps, lockers, ropes, random cards and the choice of the level itself. Most tests
 * describe a level in a few entries, start it, and ask the table about the result. Others give it
 * broken or unknown data, where play has to go on or the player has to keep what the start would
 * have cost.
 */
#include <set>

#include "dialogs/level/StartBoosters.h"
#include "story/map/MapBoard.h"
#include "table/level/LevelChoice.h"
#include "table/rules/CardRules.h"
#include "tests/table/TableTest.h"

namespace {

using testing::ElementsAre;

class SetupTest : public TableTest {};

TEST_F(SetupTest, LevelCostsAHeartAndOpensWhatIsUncovered) {
    Start();
    const int hearts = Profile().m_hearts;
    StartLevel({{"2_clubs", 0, 100}, {"3_clubs", -80, 0}, {"4_clubs", 80, 0}, {"5_clubs", 224, 0}}, 10);

    EXPECT_EQ(Profile().m_hearts, hearts - 1);
    EXPECT_EQ(TableDeck().m_deckCards.size(), 10u);
    EXPECT_FALSE(FindCard("2")->m_opened);
    // The 3 and the 4 both lie over the 2 and keep it closed. The 5 lies 144 beside the 4 and
    // covers nothing, so all three are open.
    EXPECT_THAT(Table().GetAllUpperOpenedCards(true, false), ElementsAre(FindCard("3"), FindCard("4"), FindCard("5")));
    EXPECT_EQ(FindCard("4")->GetObject().LocalPosition(), engine::Vec2(80, 0));
}

TEST_F(SetupTest, HeapsFollowTouches) {
    StartLevel({{"2_clubs", 0, 200},
                {"3_clubs", 0, 50},
                {"4_clubs", 160, 50, 90},
                {"5_clubs", -500, 0},
                {"add_cards_2", -500, -100},
                {"6_clubs", -500, -220}});
    Card *two = FindCard("2"), *three = FindCard("3"), *four = FindCard("4"), *five = FindCard("5"),
         *six = FindCard("6");

    std::vector<std::vector<Card*>> columns;
    Table().BuildCardsColumns(columns);
    // The 3 lies on the 2 and the 4 on the 3, which makes one column of three. The 5 and the 6 are
    // 220 apart and do not touch, so among cards alone they are two columns; only the locker
    // between them joins them.
    EXPECT_THAT(columns, ElementsAre(ElementsAre(two, three, four), ElementsAre(five), ElementsAre(six)));
    EXPECT_THAT(Table().GetCardsListOverlappedCurrentCard(*three, true, false, false), ElementsAre(four));
    EXPECT_THAT(Table().GetCardsListOverlappedCurrentCard(*three, false, false, true), ElementsAre(two));

    // The placeholder is gone, and its locker lies between the 5 and the 6 like a card.
    const CardLocker* locker = FindLocker("add_cards");
    ASSERT_TRUE(locker);
    EXPECT_FALSE(Table().IsUpperCard(*five));
    EXPECT_FALSE(Table().IsUpperLocker(*locker));
    EXPECT_THAT(Table().BuildCardsAndLockersColumnContainLocker(*locker),
                ElementsAre(&five->GetObject(), &locker->GetObject(), &six->GetObject()));
    // Once the 6 no longer answers raycasts, nothing counts as lying on the locker, though the 6
    // has not moved.
    six->DisablePhisicsForRaycast();
    EXPECT_TRUE(Table().IsUpperLocker(*locker));
}

TEST_F(SetupTest, StungunsShareTheBatteriesAndRopesTieTheirPairs) {
    StartLevel({{"card_stungun", -800, 200},
                {"card_stungun", -600, 200},
                {"card_stungun_battery", -400, 200},
                {"card_stungun_battery", -200, 200},
                {"card_stungun_battery", 0, 200},
                {"random_card_rope_1", 300, 250},
                {"random_card_rope_1", 600, -100},
                {"random_card_rope_2", -600, -100},
                {"2_clubs", 300, 300}});
    const std::vector<CardLocker*> guns = Table().GetCardLockersByName("stungun");
    // Three batteries for two guns: the first gets one and the second the two that are left.
    EXPECT_EQ(guns.at(0)->m_health, 1);
    EXPECT_EQ(guns.at(1)->m_health, 2);

    // Two cards carry rope 1 and make a pair. The card with rope 2 has no partner, so no second
    // rope appears.
    ASSERT_EQ(Table().GetCardLockersByName("rope").size(), 1u);
    const Card& high = *FindLocker("rope")->m_attachedCard;
    const Card& low = *FindLocker("rope")->m_attachedCard2;
    EXPECT_NE(high.m_name, low.m_name);
    EXPECT_EQ(low.m_ropePoint.Get(), low.m_ropePointUp.Get());
    EXPECT_EQ(high.m_ropePoint.Get(), high.m_ropePointDown.Get());
    // The 2 lies on the high card. Seen from the low card, the partner is therefore covered; seen
    // from the high card, the partner is free.
    EXPECT_TRUE(Table().IsCardAttachedByRopeToOtherCardAndOtherCardNotUpper(low));
    EXPECT_FALSE(Table().IsCardAttachedByRopeToOtherCardAndOtherCardNotUpper(high));
}

TEST_F(SetupTest, ARandomCardIsNoneOfThoseThatTheLevelNames) {
    std::string cards;
    for (const std::string_view rank : Globals::gAvailableCardNames) {
        for (const std::string_view suit : Globals::gAvailableSuits) {
            // Every other pair of rank and suit is named in the level, so the random card has only
            // this one left to become.
            if (rank == "queen" && suit == "hearts") continue;
            cards += fmt::format(R"(<Object image="{}_{}" center_pos="720 540"/>)", rank, suit);
        }
    }
    StartLevelXml(fmt::format(R"(<Level><Object image="random_card" center_pos="720 540"/>{}</Level>)", cards));
    EXPECT_TRUE(FindCard("queen_hearts"));
}

TEST_F(SetupTest, UnknownImagesDoNotStopPlay) {
    StartLevel({{"", -300}, {"nonsense", 0}, {"no_such_card", 300}, {"8_clubs", 600}});
    SetOpenCard("7_clubs");
    TapCard("8_clubs");
    for (int turn = 0; turn < 6; ++turn) {
        Settle(1);
        TapDeck();
    }
    // The 8 was taken, and the three entries with unknown images stay on the table as cards.
    EXPECT_EQ(Table().m_cards.size(), 3u);
}

TEST_F(SetupTest, UnreadableLevelCostsNothing) {
    Start({.attributes = R"(coins="5000" hearts="3")", .flags = {{"linear_level_stars_mode", "10"}}});
    Profile().ChangeBoosterCount("rocket", 1);
    const int rockets = Profile().GetBoosterCount("rocket");

    // The first pass meets a level that cannot be parsed, the second a level number for which the
    // test supplies nothing.
    for (const bool isMissing : {false, true}) {
        SetNextLevel("<Level><Object");
        if (isMissing) Globals::gLoadLevelByFileOpenDilog = 999;
        Settle();
        m_driver.Tap("button_play");
        Settle();
        for (const char* button : {"button_rocket", "button_comboshield", "button_play"}) {
            m_driver.Tap(button);
            Settle(0.5f);
        }
        // The boosters are still switched on here, so the checks below show that they were given
        // back and not that they were never used.
        ASSERT_TRUE(Globals::gBoosterRocketsActive && Globals::gBoosterComboShielActive);
        Settle(4);

        // Exactly one error is expected in each pass, and taking it here keeps the first from
        // showing up in the second.
        EXPECT_THAT(m_driver.TakeErrors(), ElementsAre(testing::HasSubstr("investigations_01/level_")));
        EXPECT_EQ(App().GetActiveBoard(), App().m_mapBoard.Get());
        EXPECT_EQ(Profile().m_hearts, 3);
        EXPECT_EQ(Profile().m_coins, 5000);
        EXPECT_EQ(Profile().GetBoosterCount("rocket"), rockets);
        EXPECT_FALSE(Globals::gBoosterRocketsActive || Globals::gBoosterComboShielActive);
    }
}

TEST_F(SetupTest, RandomLevelsComeBeforeThePlayersOwnAndAvoidTheLatest) {
    Start();
    Profile().WasStartedTamagochiLevel("1_12");
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw) {
        int investigation = 0;
        int level = 0;
        ASSERT_TRUE(GameBoard::GenerateRandomLevel(1, 15, investigation, level));
        drawn.insert(level);
    }
    // The draw covers the five levels before 15, which are 10 to 14, and leaves out 12 as the
    // latest one started. A hundred draws make it all but certain that each of the other four
    // turns up.
    EXPECT_THAT(drawn, ElementsAre(10, 11, 13, 14));
}

TEST_F(SetupTest, CatModeResumesItsLevelAndDealsTheRanksOfItsTask) {
    Start({.flags = {{"last_started_tamagochi_level", "1_5"}, {"add_task_tamagochi", "2_9_king"}}});
    Globals::gInTamagochiMode = true;
    // Ranks are dealt at random, so one good deal would prove little. The task "2_9_king" asks for
    // three ranks, and each must be on the table at least twice in all ten deals.
    for (int deal = 0; deal < 10; ++deal) {
        Table().SetBoardActive(0, false);
        EXPECT_EQ(Table().m_boardIdx, 5);
        for (const char* rank : {"2", "9", "king"}) EXPECT_GE(Table().GetAllCardsByName(rank).size(), 2u) << rank;
    }
}

}  // namespace
