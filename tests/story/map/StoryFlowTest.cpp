/*
 * Plays the story on the map from title card to chapter gift, with quits, bad saved flags and
 * missing scenes along the way. The fixture swaps in its own scene and book files before the game
 * starts, then drives the map by taps and by waiting. Progress lives in profile flags, which tests
 * preset to begin midway and which Restart reads back. Expectations therefore depend on the point
 * costs and chapter sizes written in the fixture's constructor.
 */
#include "core/dialog/Dialog.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "platform/Graphics.h"
#include "story/map/MapBoard.h"
#include "story/map/ScenePaths.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "story/talk/PersonsDialog.h"
#include "story/talk/ScenePresentation.h"
#include "tests/play/GameTest.h"

namespace {

constexpr engine::Vec2 kEmptySpot{-700, -330};

/// Investigation 1 is replaced by three small scenes. The first two are a chapter each; the last is never finished.
class StoryFlowTest : public GameTest {
protected:
    StoryFlowTest() {
        SetScene(0, R"(<scene location="quay" title="115" time="115" opening="opening"/>
                       <talk name="opening">115 mira_solden</talk>
                       <point uid="1" text="115" cost="1" pos="-200 0" anim="rope|hide">115 mira_solden</point>
                       <point uid="2" text="115" cost="3" pos="200 0" after="1">115 mira_solden</point>)");
        SetScene(1,
                 R"(<scene location="tavern"/><point uid="1" text="115" cost="0" pos="0 0">115 mira_solden</point>)");
        SetScene(2,
                 R"(<scene location="office"/><point uid="1" text="115" cost="9" pos="0 0">115 mira_solden</point>)");
        SetBook(kChapters);
        // A next case is out, so that no test here hangs on whether the real one has been written yet.
        SetScene(0, R"(<scene location="office"/><point uid="1" text="115" pos="0 0">115 mira_solden</point>)", 2);
    }

    static constexpr std::string_view kChapters =
        R"(<Chapter textId="115" apCount="2"/><Chapter textId="115"/><Chapter textId="115"/>)";

    // Puts a scene file in place of the one at this path. A body needs just its own elements,
    // since the common scene prefab is imported here. Call it before the scene is loaded, as a
    // loaded one is not changed.
    void SetScene(int id, std::string_view body, int investigationId = 1) {
        m_driver.Device().SetResource(
            ScenePath(investigationId, id) + ".xml",
            fmt::format(R"(<Object><import file="prefabs/investigations/_scene"/>{}</Object>)", body));
    }

    // Replaces the book of investigation 1. A scenesCount of 0 stands for a book that does not say
    // how many scenes the case has.
    void SetBook(std::string_view chapters, int scenesCount = 0) {
        m_driver.Device().SetResource(
            "prefabs/investigations/investigation_book_01.xml",
            fmt::format(
                R"(<Object><InvestigationBookSettings scenesCount="{}">{}</InvestigationBookSettings></Object>)",
                scenesCount, chapters));
    }

    /// In scene 0, after its opening.
    void StartOnQuay(int stars, std::map<std::string, std::string> flags = {}) {
        // Stars are won, so the first levels and their lessons lie behind the player.
        flags.insert({{"active_scene", "0"},
                      {"scene_presentation", "scene_00_presentation"},
                      {"scene_dlg", "scene_00opening"},
                      {"linear_level_stars_mode", std::to_string(stars + 3)}});
        // The insert above keeps keys that are already there, so flags passed by the caller win
        // over these defaults. BadStoryFlag relies on this to start at active_scene 99 instead of
        // 0.
        Start({.attributes = fmt::format(R"(stars="{}")", stars), .flags = flags});
        m_driver.Wait(1.5);
    }

    static MapBoard& Map() { return *App().m_mapBoard; }
    static std::string SceneName() { return Map().m_activeInvestigation->GetObject().Name(); }
    static bool IsTalking() { return Map().m_activePersonsDialog != nullptr; }
    static bool IsOpen(DialogTypes type) { return App().GetDialog(type) != nullptr; }
    // The uid must exist in the active scene, because the result is dereferenced unchecked.
    static ActionPoint& Point(int uid) { return *Map().m_activeInvestigation->GetActionPointByUid(uid, true); }

    void TapPoint(int uid) { m_driver.Tap(Point(uid).m_actionIconStar->WorldPosition()); }

    // An ASSERT here leaves this helper but not the test that called it, so the test runs on after
    // a failure.
    void SkipConversation() {
        ASSERT_TRUE(m_driver.WaitUntil(IsTalking));
        m_driver.Wait(2);
        m_driver.Tap("button_skip");
        ASSERT_TRUE(m_driver.WaitUntil([] { return !IsTalking(); }, 1));
    }

    /// Taps an empty spot twice a second, as an impatient player does.
    bool TapUntil(const std::function<bool()>& done, double seconds = 40) {
        // The condition is watched for half a second before each tap, so no tap goes out once it
        // holds. A condition that stays false turns this into plain tapping for the given time,
        // which QuitAtChapterEnd uses.
        for (const double end = m_driver.Seconds() + seconds; m_driver.Seconds() < end;) {
            if (m_driver.WaitUntil(done, 0.5)) return true;
            m_driver.Tap(kEmptySpot);
        }
        return false;
    }

    // Sums the boosters because the tests care how many a gift adds and not which.
    static int BoosterCount() {
        int count = 0;
        for (const char* name : {"rocket", "comboshield", "undo", "joker", "joker_start", "buy_5_cards"}) {
            count += Profile().GetBoosterCount(name);
        }
        return count;
    }
};

TEST_F(StoryFlowTest, SceneOpensOnceWithItsTitleCardAndThenItsConversation) {
    // No flag says that the card or the opening talk has been seen, so both must play. StartOnQuay
    // sets those flags to skip them.
    Start({.flags = {{"active_scene", "0"}}});
    EXPECT_TRUE(Map().m_scenePresentation);
    EXPECT_FALSE(IsTalking());
    EXPECT_FALSE(Map().IfButtonPlayOnInitialPos());
    ASSERT_TRUE(TapUntil(IsTalking));
    EXPECT_FALSE(Map().m_scenePresentation);
    ASSERT_TRUE(TapUntil([] { return !IsTalking(); }));
    m_driver.Wait(2);
    EXPECT_TRUE(Map().IfButtonPlayOnInitialPos());
    EXPECT_TRUE(Point(1).GetObject().IsActive());

    // Both are now saved as seen, so three quiet seconds after the restart prove that neither
    // plays again.
    Restart();
    EXPECT_FALSE(m_driver.WaitUntil([] { return Map().m_scenePresentation || IsTalking(); }, 3));
}

TEST_F(StoryFlowTest, PointTakesItsStarsOnceAndRefusesThoseWhoHaveTooFew) {
    StartOnQuay(3);
    TapPoint(1);
    m_driver.Wait(0.3);
    // A second tap 0.3 seconds after the first must not charge again: 3 stars less the cost of 1
    // leaves 2.
    TapPoint(1);
    SkipConversation();
    EXPECT_EQ(Profile().m_stars, 2);
    EXPECT_FLOAT_EQ(engine::Scene().Find("chapter_progress/track/bar")->Size().x, 226);

    Restart();
    m_driver.Wait(1.5);
    // Point 2 comes after point 1, so it takes over once point 1 is saved as completed.
    EXPECT_THAT(Map().GetEnabledOnSceneActionPoints(), testing::ElementsAre(&Point(2)));
    // Point 1 has already hidden the rope, so a restored scene shows the end state through the
    // one-frame trigger instead of playing the animation again.
    EXPECT_EQ(engine::Scene().Find("background/rope")->Get<engine::Animator>()->CurrentState(), "hide_oneframe");
    // Point 2 costs 3 and 2 stars are left: a dialog opens, and neither the stars nor the point
    // change.
    TapPoint(2);
    m_driver.Wait(1);
    EXPECT_EQ(App().GetDialogsCount(), 1);
    EXPECT_EQ(Profile().m_stars, 2);
    EXPECT_FALSE(Point(2).IsFullyCompleted());
}

TEST_F(StoryFlowTest, BackgroundIsDraggedExceptDuringAConversation) {
    StartOnQuay(1);
    const auto dragMoves = [this](float by) {
        // The comparison is exact, so the slightest shift left after the wait counts as movement.
        const float before = Map().m_backRoot->WorldPosition().x;
        m_driver.Drag(kEmptySpot, kEmptySpot + engine::Vec2(by, 0), 0.3);
        m_driver.Wait(1);
        return Map().m_backRoot->WorldPosition().x != before;
    };
    EXPECT_TRUE(dragMoves(-100));
    TapPoint(1);
    ASSERT_TRUE(m_driver.WaitUntil(IsTalking));
    EXPECT_FALSE(dragMoves(100));
    SkipConversation();
    m_driver.Wait(3);
    EXPECT_TRUE(dragMoves(100));
}

/// The parameter is how many seconds after the tap on the chapter's last point the game is quit.
class QuitAtChapterEnd : public StoryFlowTest, public testing::WithParamInterface<double> {};

TEST_P(QuitAtChapterEnd, CostsTheStarsOnceAndPaysOneGift) {
    // Resumes with point 1 done, one of the chapter's two points counted and point 2 open. The 3
    // stars are exactly its cost, so a second charge could not be paid.
    StartOnQuay(3, {{"completed_ap", "1"}, {"completed_ap_count", "1"}, {"active_scene_state", "2"}});
    const int boosters = BoosterCount();
    TapPoint(2);
    TapUntil([] { return false; }, GetParam());
    Restart();
    // A very early quit can come before the point is saved as completed, and then the player has
    // to tap it again. After a later quit the game must carry on from the save by itself.
    if (SceneName() == "scene_00" && !Point(2).IsFullyCompleted()) {
        m_driver.Wait(1.5);
        TapPoint(2);
    }
    ASSERT_TRUE(TapUntil([] { return SceneName() == "scene_01"; }));
    m_driver.Wait(5);

    EXPECT_EQ(SceneName(), "scene_01");
    EXPECT_EQ(App().GetDialogsCount(), 0);
    EXPECT_EQ(Profile().m_stars, 0);
    EXPECT_EQ(Profile().GetIntFlag("completed_ap_count"), 0);
    // The gift is partly random in size, so one or two boosters pass. The hearts have a range as
    // well, since their time runs down while the test plays on.
    EXPECT_THAT(BoosterCount() - boosters, testing::AnyOf(1, 2));
    EXPECT_THAT(Profile().m_unlimitedHeartsTimeLeft, testing::AllOf(testing::Gt(800), testing::Le(1200)));
}

// Quits lie half a second apart between 9 and 11 seconds and further apart before that.
INSTANTIATE_TEST_SUITE_P(StoryFlowTest, QuitAtChapterEnd, testing::Values(0.5, 1.5, 3, 6, 8, 9, 9.5, 10, 10.5, 11, 12));

/// The parameter is the number of scenes that the story gives the case, of which the book holds two.
class LastChapter : public StoryFlowTest, public testing::WithParamInterface<int> {};

// The player is in scene 1, the book's second and last chapter. With a count of 2, or 0 for
// unknown, the case ends here and the closing card precedes the gift. With 12 more scenes are to
// come, so the gift follows without a card. Either way the player moves on to scene 2.
TEST_P(LastChapter, ShowsTheClosingCardBeforeItsGiftOnlyAtTheEndOfTheCase) {
    SetBook(R"(<Chapter textId="115" apCount="2"/><Chapter textId="115"/>)", GetParam());
    Start({.flags = {{"active_scene", "1"}, {"linear_level_stars_mode", "3"}}});
    m_driver.Wait(1.5);
    // This point costs nothing, so the test needs no stars.
    TapPoint(1);
    SkipConversation();
    EXPECT_EQ(IsOpen(DialogTypes::END_CHAPTER_DIALOG), GetParam() <= 2);
    ASSERT_TRUE(TapUntil([] { return IsOpen(DialogTypes::CHAPTER_GIFT_DIALOG); }));
    EXPECT_TRUE(TapUntil([] { return Profile().GetActiveSceneId() == 2; }));
    EXPECT_EQ(Profile().GetIntFlag("last_chapter_dlg_id"), GetParam() <= 2 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(StoryFlowTest, LastChapter, testing::Values(0, 2, 12));

TEST_F(StoryFlowTest, PastTheScenesWrittenSoFarThePlayerWaitsForTheRestOfTheCase) {
    // The book promises far more scenes than are written, and the next case is out already.
    SetBook(kChapters, 40);
    // Scene 30 lies within the promised 40 but has no file, so the map shows that more is coming.
    // Reloading must neither move the player to the next case nor reset the scene number.
    Start({.flags = {{"active_scene", "30"}}});
    const auto reload = [this] {
        App().StartLoadScene("map", true);
        WaitForBoard();
    };
    reload();
    EXPECT_TRUE(Map().m_comingSoonScene);
    EXPECT_EQ(Profile().GetActiveInvestigationId(), 1);
    EXPECT_EQ(Profile().GetActiveSceneId(), 30);

    // The case turns out to end here.
    SetBook(kChapters, 30);
    // With 30 scenes the last id is 29, so scene 30 is now past the end and play goes on at scene
    // 0 of investigation 2. The constructor supplies that scene.
    Restart();
    EXPECT_FALSE(Map().m_comingSoonScene);
    EXPECT_EQ(Profile().GetActiveInvestigationId(), 2);
    EXPECT_EQ(Profile().GetActiveSceneId(), 0);
}

struct Flag {
    std::string name;
    std::string value;
    /// A scene number past the end of an investigation is where the next one starts, and so is no fault.
    bool isReported = true;
};
// Runs one damaged flag per case on top of an otherwise sound start in scene 0.
class BadStoryFlag : public StoryFlowTest, public testing::WithParamInterface<Flag> {};

TEST_P(BadStoryFlag, IsReportedAndLeavesThePlayerAWayOn) {
    StartOnQuay(1, {{GetParam().name, GetParam().value}});
    m_driver.Wait(2);
    // A conversation takes the play button away while it lasts, and gives it back after.
    EXPECT_TRUE(Map().IfButtonPlayOnInitialPos() || IsTalking());
    // A way on is a notice that more is coming, a running conversation, or at least one point to
    // tap.
    EXPECT_TRUE(Map().m_comingSoonScene || IsTalking() || !Map().GetEnabledOnSceneActionPoints().empty());
    // Compared both ways: a damaged flag must be logged, and the harmless one must not.
    EXPECT_EQ(Logged("assertion failed"), GetParam().isReported);
}

// The index keeps test names unique where a flag occurs twice, as in 0_active_investigation and
// 1_active_investigation.
INSTANTIATE_TEST_SUITE_P(StoryFlowTest, BadStoryFlag,
                         testing::Values(Flag{"active_investigation", "-7"}, Flag{"active_investigation", "99"},
                                         Flag{"active_scene", "99", false}, Flag{"level_win", "77"},
                                         Flag{"active_scene_state", "x;77"}, Flag{"completed_ap", "1"},
                                         Flag{"completed_ap_count", "-4"},
                                         Flag{"back_anim", "rope|fly_ghost|show_|_rope"}),
                         [](const auto& info) { return fmt::format("{}_{}", info.index, info.param.name); });

TEST_F(StoryFlowTest, PicturesOfScenesLeftBehindAreFreed) {
    // Sends the player to a scene by flags alone, reloads the map and returns the texture memory
    // then in use. The saved point state is cleared too, because it belongs to the scene being
    // left.
    const auto bytesIn = [this](int scene) {
        Profile().SetFlag("active_scene", std::to_string(scene));
        Profile().SetFlag("active_scene_state", "");
        App().StartLoadScene("map", true);
        WaitForBoard();
        m_driver.Wait(1);
        m_driver.Shot(std::filesystem::path(testing::TempDir()) / "story_flow.png");
        return m_driver.Device().GetGraphics().TextureBytes();
    };
    StartOnQuay(0);
    // Scene 2 is measured first and again after visits to 0 and 1. The same scene is compared with
    // itself, so growth can come only from what the others left behind.
    const auto atFirst = bytesIn(2);
    bytesIn(0);
    bytesIn(1);
    // A backdrop alone is eleven megabytes.
    EXPECT_LT(bytesIn(2), atFirst + 2'000'000);
}

}  // namespace
