/*
 * Feeds level texts to ParseLevel and checks the level that comes out, or that none does.
 * Unreadable or huge numbers are replaced or limited and the level still loads, while broken XML,
 * a level without cards or one with too many is refused.
 */
#include "table/level/LevelFile.h"

#include <gmock/gmock.h>

namespace {

using engine::Vec2;

TEST(LevelFileTest, ReadsEntriesAndSortsThemIntoDrawOrder) {
    const auto level = ParseLevel(R"(<Level deck_cards_count="12">
        <Object image="art\cards/card_key.png" render_queue="5" angle=" -12.9" center_pos="1680 100" scale="1.5 2"/>
        <Note/>
        <Object image="7_clubs" render_queue="5" center_pos="720 540"/>
        <Object image="random_card"/>
    </Level>)");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->m_deckCardsCount, 12);
    EXPECT_FALSE(level->m_wide);

    const auto cards = CommonFunctions::SortCardsFromXmlInfo(level->m_cards);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].m_name, "random_card");
    EXPECT_EQ(cards[1].m_name, "card_key");
    // The file measures from the top left and the level from the centre with y upwards: 1680 - 720
    // = 960 and 540 - 100 = 440. Cards of equal render_queue keep their order in the file.
    EXPECT_EQ(cards[1].m_pos, Vec2(960, 440));
    EXPECT_EQ(cards[1].m_scale, Vec2(1.5f, 2));
    EXPECT_EQ(cards[1].m_angle, -12);
    EXPECT_EQ(cards[2].m_pos, Vec2(0));

    EXPECT_TRUE(ParseLevel(R"(<Level><Object center_pos="-241 0"/></Level>)")->m_wide);
}

TEST(LevelFileTest, BadAndAbsurdNumbersStillGiveALevel) {
    const auto level = ParseLevel(R"(<Level deck_cards_count="2147483647">
        <Object render_queue="x" angle="x" center_pos="1 2 3"/>
        <Object render_queue="2147483647" angle="99999999999999999999" center_pos="-2147483648 x"/>
    </Level>)");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->m_deckCardsCount, kMaxDeckCards);
    EXPECT_EQ(level->m_cards[0].m_renderQueue, 0);
    EXPECT_EQ(level->m_cards[0].m_pos, Vec2(0));
    EXPECT_LT(std::abs(level->m_cards[1].m_angle), 360);
    // The unreadable y counts as 0, which lies 540 above the centre.
    EXPECT_EQ(level->m_cards[1].m_pos.y, 540);
}

TEST(LevelFileTest, RefusesWhatCannotBePlayed) {
    std::string crowded = "<Level>";
    // Ends with one card more than the limit.
    for (int card = 0; card <= kMaxLevelCards; ++card) crowded += "<Object/>";
    for (const std::string& xml : std::vector<std::string>{"", "<Level><Object/>", "<Level/>", crowded + "</Level>"}) {
        EXPECT_FALSE(ParseLevel(xml)) << xml.substr(0, 30);
    }
}

}  // namespace
