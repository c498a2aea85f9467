/*
 * Plays the cat's room through the real game: entering it from the map, buying items with cat
 * stars, receiving the gift for a full bar and leaving again. The room's state lives in one
 * profile flag with three parts split by "|": the items on the three points, the recently drawn
 * items and the number of purchases. Tests prepare that flag, enter with EnterRoom and then
 * compare the board, the profile and the flag written back. The last fixture runs without the
 * feature.
 */
#include "core/dialog/Dialog.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "story/cat/TamagochiActionPoint.h"
#include "story/cat/TamagochiCatBoard.h"
#include "story/cat/TamagochiItem.h"
#include "story/cat/TamagochiProgressInfo.h"
#include "story/map/MapBoard.h"
#include "story/persons/PersonSettings.h"
#include "tests/play/GameTest.h"
#include "tools/playtest/bot/Bot.h"

namespace {

constexpr std::string_view kFlag = "activ_tamagochi";

class CatBoardTest : public GameTest {
protected:
    // The room is off by default, so the setting must be made before a test calls Start.
    CatBoardTest() { m_driver.Settings().catCare = true; }

    // The room string is stored as the flag, so "6_0_1||0" means items 6, 0 and 1, nothing recent
    // and no purchases. An empty string leaves the items to be drawn.
    void StartInRoom(int catStars, std::string_view room) {
        Start({.attributes = fmt::format(R"(cat_stars="{}" time_from_offer="0" free_spin_time_left="9000")", catStars),
               .flags = {{"linear_level_stars_mode", "12"}, {std::string(kFlag), std::string(room)}}});
        EnterRoom();
    }

    void EnterRoom() {
        m_driver.Wait(1.5);
        m_driver.Tap("button_cat_mode");
        m_driver.Wait(0.5);
        WaitForBoard();
        m_driver.Wait(1.5);
        // A failed ASSERT here leaves just this helper, not the calling test, which then runs on
        // without the room.
        ASSERT_EQ(App().GetActiveBoard(), Room());
    }

    static TamagochiCatBoard* Room() { return App().m_tamagochiCatBoard; }
    static TamagochiActionPoint& Point(int id) { return *Room()->m_actionPoints.at(id); }
    static std::vector<int> Items() {
        std::vector<int> items;
        for (const TamagochiActionPoint* point : Room()->m_actionPoints) items.push_back(point->m_item->m_id);
        return items;
    }
    // The bar shows progress by its width: 0 when empty, 452 when full.
    static float Bar() { return Room()->m_tamagochiProgressPanel->GetObject().Find("track/bar")->Size().x; }
    static std::string_view CatState() { return Room()->m_cat->m_animator->CurrentState(); }
};

TEST_F(CatBoardTest, ASaveOffTheRoomKeepsItAndTheRoomComesBackAsItWas) {
    Start({.flags = {{std::string(kFlag), "1_2_3|5_1_2_3|4"}}});
    // This save happens on the map, before the room has read its flag, and must not overwrite it
    // with an empty state.
    Profile().Save(false);
    EXPECT_THAT(SavedXml(), testing::HasSubstr("1_2_3|5_1_2_3|4"));

    EnterRoom();
    EXPECT_EQ(Items(), (std::vector<int>{1, 2, 3}));
    // Four of six purchases fill the bar to 452 * 4 / 6, about 301.
    EXPECT_NEAR(Bar(), 452.0f * 4 / 6, 1);
    EXPECT_EQ(Room()->GetSerializationStr(), "1_2_3|5_1_2_3|4");
}

TEST_F(CatBoardTest, AnItemThatNoTemplateHasIsReplaced) {
    // Valid ids run from 0 to 6, so 9 has no template. Its replacement must also differ from 2 and
    // 3, which stay on the other points.
    StartInRoom(0, "9_2_3|2_3|1");
    const std::vector<int> items = Items();
    EXPECT_TRUE(items[0] >= 0 && items[0] < 7 && items[0] != 2 && items[0] != 3) << items[0];
    EXPECT_EQ(std::vector(items.begin() + 1, items.end()), (std::vector<int>{2, 3}));
}

TEST_F(CatBoardTest, APurchaseSpendsTheStarsMakesTheCatAnswerAndIsKept) {
    StartInRoom(5, "3_1_4||0");
    m_driver.Tap(Point(0).GetObject());
    m_driver.Wait(1.2);
    // Item 3 costs two stars, leaving 3 of 5.
    EXPECT_EQ(Profile().m_catStars, 3);
    // Items count from 0 but reactions from 1, so buying item 3 plays reaction_4.
    EXPECT_EQ(CatState(), "reaction_4");
    const std::vector<int> items = Items();
    // The new item also differs from the one just bought, although the list of recent items was
    // empty: item 3 still stands on its point during the draw.
    EXPECT_NE(items[0], 3);
    EXPECT_NE(items[0], 1);
    EXPECT_NE(items[0], 4);
    // The drawn item appears twice, on its point and as the first recent one, and the purchase
    // count goes from 0 to 1.
    EXPECT_EQ(Profile().GetFlag(kFlag), fmt::format("{}_1_4|{}|1", items[0], items[0]));

    Restart();
    EnterRoom();
    EXPECT_EQ(Items(), items);
    EXPECT_EQ(Profile().m_catStars, 3);
}

TEST_F(CatBoardTest, EachOfTheSevenItemsHasAPriceAndItsOwnAnswer) {
    StartInRoom(0, "");
    const engine::Animator& cat = *Room()->m_cat->m_animator;
    for (int id = 0; id < 7; ++id) {
        engine::Object& item = engine::Instantiate(fmt::format("prefabs/tamagochi/items/item_{}", id));
        ASSERT_NE(item.Get<TamagochiItem>(), nullptr) << id;
        EXPECT_GE(item.Get<TamagochiItem>()->m_cost, 1) << id;
        // The reaction must exist under id + 1, or a purchase of that item would have no answer of
        // its own.
        EXPECT_TRUE(cat.HasTrigger(fmt::format("reaction_{}", id + 1))) << id;
        item.Destroy();
    }
}

TEST_F(CatBoardTest, TooFewStarsOpenTheDialogWhosePlayButtonStartsALevel) {
    // Two stars do not pay for item 6. The refused purchase must leave both the stars and the item
    // as they were.
    StartInRoom(2, "6_0_1||0");
    m_driver.Tap(Point(0).GetObject());
    m_driver.Wait(1);
    EXPECT_NE(App().GetDialog(DialogTypes::NOT_ENOUGHT_STARS_DIALOG), nullptr);
    EXPECT_EQ(Profile().m_catStars, 2);
    EXPECT_EQ(Items()[0], 6);

    // The dialog borrows the room's play button, so this tap goes to the same object, now shown
    // inside the dialog.
    m_driver.Tap(*Room()->m_buttonPlay);
    m_driver.Wait(1.5);
    EXPECT_EQ(App().GetDialog(DialogTypes::NOT_ENOUGHT_STARS_DIALOG), nullptr);
    EXPECT_NE(App().GetDialog(DialogTypes::LEVEL_START_DIALOG), nullptr);
}

TEST_F(CatBoardTest, InPersianTheStarsDialogReadsFromTheRight) {
    Start({.attributes = R"(time_from_offer="0" free_spin_time_left="9000")",
           .flags = {{"linear_level_stars_mode", "12"}, {"force_lang", "_fa"}}});
    EnterRoom();
    m_driver.Tap("button_cat_stars");
    m_driver.Wait(1.5);
    const Dialog* dialog = App().GetDialog(DialogTypes::NOT_ENOUGHT_STARS_DIALOG);
    ASSERT_NE(dialog, nullptr);
    const engine::Object& board = *dialog->GetObject().Find("board");
    // The layout is mirrored: the cards move to the right half, the caption to the left, and the
    // arrow turns by 180 degrees.
    EXPECT_GT(board.Find("cards")->LocalPosition().x, 0);
    EXPECT_LT(board.Find("treat_caption")->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(board.Find("to_star")->LocalRotation(), 180);
}

TEST_F(CatBoardTest, AfterTheStarsDialogIsClosedThePlayButtonIsTheRoomsAgain) {
    StartInRoom(0, "6_0_1||0");
    m_driver.Tap("button_cat_stars");
    m_driver.Wait(1.5);
    ASSERT_NE(App().GetDialog(DialogTypes::NOT_ENOUGHT_STARS_DIALOG), nullptr);
    m_driver.Tap("button_close");
    m_driver.Wait(2);
    EXPECT_EQ(App().GetDialogsCount(), 0);
    // The play button belongs to the map's HUD layer even while the room is open. If the dialog
    // kept it as a child, it would be lost with the dialog.
    EXPECT_EQ(Room()->m_buttonPlay->Parent(), &App().m_mapBoard->MapHudLayer());

    m_driver.Tap(*Room()->m_buttonPlay);
    m_driver.Wait(1.5);
    EXPECT_NE(App().GetDialog(DialogTypes::LEVEL_START_DIALOG), nullptr);
}

TEST_F(CatBoardTest, CoinsSentToTheRoomArePaidWhenTheyReachItsCounter) {
    StartInRoom(0, "6_0_1||0");
    const int before = Profile().m_coins;
    Room()->StartFlyCoinsToHud(engine::Object::Create("prize", Room()->m_dialogsLayer), 50, false, "level_start_ad");
    // The coins are still in flight after 0.9 seconds and arrive by 1.2, so the profile changes
    // between the two checks.
    m_driver.Wait(0.9);
    EXPECT_EQ(Profile().m_coins, before);
    m_driver.Wait(0.3);
    EXPECT_EQ(Profile().m_coins, before + 50);
}

TEST_F(CatBoardTest, TheSixthPurchaseBringsOneGiftAndEmptiesTheBar) {
    // Two purchases in quick succession each ask for the gift once the bar is full.
    StartInRoom(4, "0_1_4||4");
    m_driver.Tap(Point(0).GetObject());
    m_driver.Wait(1.5);
    m_driver.Tap(Point(1).GetObject());
    m_driver.Wait(1.5);
    EXPECT_NEAR(Bar(), 452, 1);
    m_driver.Wait(4.5);
    ASSERT_NE(App().GetDialog(DialogTypes::CHAPTER_GIFT_DIALOG), nullptr);
    // Both requests for the gift must end in a single dialog.
    EXPECT_EQ(App().GetDialogsCount(), 1);
    // The gift ignores taps that come too early, so this wait is needed before the tap that closes
    // it.
    m_driver.Wait(3);
    m_driver.Tap(engine::Vec2(0, 0));
    m_driver.Wait(3);
    EXPECT_EQ(App().GetDialog(DialogTypes::CHAPTER_GIFT_DIALOG), nullptr);
    EXPECT_EQ(Room()->m_completedItemsCount, 0);
    EXPECT_NEAR(Bar(), 0, 1);
    EXPECT_THAT(Profile().GetFlag(kFlag), testing::EndsWith("|0"));
}

TEST_F(CatBoardTest, AGiftStillOwedWhenTheGameClosedComesOnTheNextVisit) {
    // Six purchases in the flag mean a full bar whose gift was never received. Entering the room
    // has to bring it without another purchase, and afterwards the count alone returns to 0.
    StartInRoom(0, "0_1_4||6");
    m_driver.Wait(3);
    ASSERT_NE(App().GetDialog(DialogTypes::CHAPTER_GIFT_DIALOG), nullptr);
    m_driver.Wait(3);
    m_driver.Tap(engine::Vec2(0, 0));
    m_driver.Wait(3);
    EXPECT_EQ(App().GetDialog(DialogTypes::CHAPTER_GIFT_DIALOG), nullptr);
    EXPECT_NEAR(Bar(), 0, 1);
    EXPECT_EQ(Profile().GetFlag(kFlag), "0_1_4||0");

    // The cat and its items are back, and the play button with them.
    EXPECT_EQ(Point(0).GetObject().Get<engine::Animator>()->CurrentState(), "show");
    m_driver.Tap(*Room()->m_buttonPlay);
    m_driver.Wait(1.5);
    EXPECT_NE(App().GetDialog(DialogTypes::LEVEL_START_DIALOG), nullptr);
}

TEST_F(CatBoardTest, TheMapButtonLeavesTheRoomForGood) {
    StartInRoom(0, "");
    m_driver.Tap("button_map_mode");
    m_driver.Wait(0.5);
    WaitForBoard();
    EXPECT_EQ(App().GetActiveBoard(), App().m_mapBoard.Get());
    EXPECT_FALSE(Globals::gInTamagochiMode);
    // The restart shows that leaving was saved too: the game opens on the map, not in the room.
    Restart();
    EXPECT_EQ(App().GetActiveBoard(), App().m_mapBoard.Get());
}

TEST_F(CatBoardTest, TheBotWinsCatStarsAndSpendsThem) {
    StartInRoom(0, "0_1_4||0");
    playtest::bot::WinLevels(m_driver, 2);
    playtest::bot::PlayFor(m_driver, 6);
    EXPECT_GE(Room()->m_completedItemsCount, 1);
    // Two wins bring two stars, and every purchase the bot makes here costs one, so purchases and
    // remaining stars add up to 2 however many it managed.
    EXPECT_EQ(Room()->m_completedItemsCount + Profile().m_catStars, 2);
}

bool CatButtonShown() {
    return App().m_mapBoard->GetObject().FindBelow("button_cat_mode")->IsActiveInScene();
}

TEST_F(CatBoardTest, TheMapOffersTheRoomWhenTheBuildHasIt) {
    Start();
    EXPECT_TRUE(CatButtonShown());
}

// Derives from GameTest directly, because CatBoardTest would switch the feature on.
class CatCareOffTest : public GameTest {};

TEST_F(CatCareOffTest, TheMapOffersNoRoomByDefault) {
    Start();
    // The button is also inactive in the scene when the whole map is, so the map must be shown for
    // the next check to mean anything.
    EXPECT_TRUE(App().m_mapBoard->m_activeBoard);
    EXPECT_FALSE(CatButtonShown());
}

}  // namespace
