/*
 * Exercises the map's HUD: the options, the counters, the play button, the trip to the table and
 * back, and the blurred background. The fixture starts the game in its constructor and waits a
 * second, so each test begins with the map at rest. Its own Tap also waits for the resulting
 * movement; tests that need two quick presses call the driver directly.
 */
#include "story/map/MapBoard.h"

#include "core/dialog/Dialog.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "tests/play/GameTest.h"

namespace {

class MapBoardTest : public GameTest {
protected:
    MapBoardTest() {
        Start();
        m_driver.Wait(1);
    }

    static MapBoard& Map() { return *App().m_mapBoard; }
    static engine::Object& Hud(std::string_view path) { return *Map().MapHudLayer().FindBelow(path); }
    static const std::string& Text(std::string_view path) { return Hud(path).Get<engine::Label>()->Text(); }
    // Positions are measured from the centre with y pointing up, and the HUD leaves over the top
    // edge. An element is gone once its lower edge reaches half the screen height, 540 on a screen
    // 1080 high.
    static bool IsOnScreen(std::string_view path) { return Hud(path).WorldRect().min.y < engine::ScreenSize().y / 2; }

    template <class Target>
    void Tap(const Target& target) {
        m_driver.Tap(target);
        m_driver.Wait(0.6);
    }
};

TEST_F(MapBoardTest, TheOptionsSwitchSoundAndMusicAndCloseOnATapElsewhere) {
    EXPECT_FALSE(Hud("button_sound").IsActive());
    Tap("button_options");
    EXPECT_EQ(Text("version_label"), "Version 1.0.0 6");
    Tap("button_sound");
    EXPECT_TRUE(Profile().IsSoundDisabled());
    EXPECT_TRUE(Hud("button_sound/sign_off").IsActive());

    // The second of two quick presses is dropped.
    m_driver.Tap("button_music");
    // This press follows the one on music without a pause. Had it been taken, the sound would be
    // on again, which the checks below rule out.
    Tap("button_sound");
    EXPECT_TRUE(Profile().IsMusicDisabled());
    EXPECT_TRUE(Profile().IsSoundDisabled());

    Tap(engine::Vec2(0));
    EXPECT_FALSE(Hud("button_sound").IsActive());
    EXPECT_EQ(Hud("options_back").Size(), engine::Vec2(88));

    // The switches are kept in the profile, so the music is still off after a restart.
    Restart();
    EXPECT_TRUE(Hud("button_music/sign_off").IsActive());
}

TEST_F(MapBoardTest, TheLanguageDialogKeepsTapsFromTheOptions) {
    Tap("button_options");
    Tap("button_lang");
    ASSERT_NE(App().GetDialog(DialogTypes::SELECT_LANG_DIALOG), nullptr);
    // Both taps would act on the options, one by switching the sound, the other by closing them,
    // if the dialog let them through.
    Tap(Hud("button_sound").WorldPosition());
    Tap(engine::Vec2(-900, -500));
    EXPECT_FALSE(Profile().IsSoundDisabled());
    EXPECT_TRUE(Hud("button_sound").IsActive());
}

TEST_F(MapBoardTest, TheCountersFollowTheProfile) {
    EXPECT_EQ(Text("button_hearts/text_label"), "Full");
    // Adds the difference, so the result is 123456 whatever the profile started with.
    Profile().ChangeCoinsCount(123456 - Profile().m_coins);
    Profile().ChangeHeartsCount(-2);
    m_driver.Wait(5);
    EXPECT_EQ(Text("button_coins/text_label"), "123 456");
    EXPECT_EQ(Text("text_label_count"), "3");
    // A heart takes about 15 minutes to return, so five seconds later the clock reads 14:5 and
    // some digit.
    EXPECT_THAT(Text("button_hearts/text_label"), testing::StartsWith("14:5"));

    // 1830 seconds are 30:30, which leaves room for the second that passes; 1800 would already
    // read 29:59.
    Profile().AddUnlimitedHeartsSeconds(1830);
    m_driver.Wait(1);
    EXPECT_TRUE(Hud("unlimited_sign").IsActive());
    EXPECT_EQ(Text("text_label_count"), "");
    EXPECT_THAT(Text("button_hearts/text_label"), testing::StartsWith("30:"));
}

// The stars dialog borrows the play button, which must be in its place to be lent.
TEST_F(MapBoardTest, TheStarsWaitForThePlayButtonToStandStill) {
    Map().HidePlayButton(true);
    Tap("button_stars");
    EXPECT_EQ(App().GetDialog(DialogTypes::NOT_ENOUGHT_STARS_DIALOG), nullptr);
    Map().ShowPlayButtonAndActionPointsAfterCloseDialogs(nullptr);
    m_driver.Wait(1);
    Tap("button_stars");
    EXPECT_NE(App().GetDialog(DialogTypes::NOT_ENOUGHT_STARS_DIALOG), nullptr);
}

TEST_F(MapBoardTest, TheHudLeavesForTheTableAndReturns) {
    // Positions are noted before anything moves, and the return must restore them exactly, without
    // drift.
    const engine::Vec2 rest = Hud("button_stars").WorldPosition();
    const engine::Vec2 iconsRest = Hud("optional_buttons_right").WorldPosition();
    Tap("button_options");
    App().SwitchActiveBoardToGameBoard(0.2f);
    m_driver.Wait(1);
    EXPECT_EQ(App().GetActiveBoard()->GetBoardType(), BoardType::GAME_BOARD);
    EXPECT_TRUE(IsOnScreen("button_coins"));
    EXPECT_FALSE(IsOnScreen("button_hearts"));
    EXPECT_FALSE(IsOnScreen("button_stars"));
    // The icons on the right leave sideways by 250, so the check against the top edge would not
    // notice them.
    EXPECT_EQ(Hud("optional_buttons_right").WorldPosition().x, iconsRest.x + 250);
    Tap("button_options");
    EXPECT_FALSE(Hud("button_lang").IsActive());

    // A move that has yet to begin must not outlast the return.
    Map().HideHud(true, true, true, true, true);
    App().SwitchGameBoardToMapBoard(0.7f);
    m_driver.Wait(1.5);
    EXPECT_EQ(App().GetActiveBoard(), &Map());
    EXPECT_EQ(Hud("button_stars").WorldPosition(), rest);
    EXPECT_EQ(Hud("optional_buttons_right").WorldPosition(), iconsRest);
}

TEST_F(MapBoardTest, TheBlurredBackgroundIsTakenOnceAndFadesAway) {
    Map().SmoothEnableBlurBack();
    m_driver.Wait(0.5);
    // Keeps its own reference, since the global one is cleared as soon as the fade out begins.
    const engine::Ref<engine::Object> blurred = Globals::gBluredBackObj;
    ASSERT_TRUE(blurred);
    EXPECT_EQ(blurred->Size(), engine::ScreenSize());
    // The fade takes one second, so half of it has passed here.
    EXPECT_NEAR(blurred->Get<engine::Image>()->Alpha(), 0.5, 0.05);

    // A second call during the fade must keep the same object rather than lay another over it.
    Map().SmoothEnableBlurBack();
    m_driver.Wait(1.1);
    EXPECT_EQ(Globals::gBluredBackObj.Get(), blurred.Get());
    EXPECT_EQ(blurred->Get<engine::Image>()->Alpha(), 1);

    Map().SmoothDisableBlurBack();
    EXPECT_FALSE(Globals::gBluredBackObj);
    m_driver.Wait(1.1);
    // The image outlives the global reference until it has faded out, and is then destroyed, which
    // empties this reference.
    EXPECT_FALSE(blurred);
}

}  // namespace
