/*
 * Tests how a scene's points follow one another, first as bare graph calculations and then in a
 * played scene. The graph tests pass links as parent and child pairs and need no game. The scene
 * tests tap points through Complete and read the interview notepad through Rows, so each step
 * starts from the state that the previous answer left.
 */
#include <fmt/core.h>

#include "engine/scene/Object.h"
#include "story/map/MapBoard.h"
#include "story/map/ScenePaths.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "story/scene/PointGraph.h"
#include "tests/play/GameTest.h"

namespace {

using testing::ElementsAre;

// Links chain 2 to 5 to 4, so those join 1 and 2, which share parent 10. Question 3 stands alone
// under 11, while 6 and 7 have no parents and so count as equal.
TEST(PointGraphTest, QuestionsGroupByLinksAndEqualParents) {
    const std::vector<IntPair> links = {{10, 1}, {10, 2}, {11, 3}, {2, 5}, {5, 4}};
    EXPECT_THAT(PointGraph::GroupQuestions(links, {1, 2, 3, 4, 5, 6, 7}),
                ElementsAre(ElementsAre(1, 2, 5, 4), ElementsAre(3), ElementsAre(6, 7)));
}

TEST(PointGraphTest, EstimatesTheCheapestTasksAndThenTheirChildren) {
    const std::vector<IntPair> links = {{1, 2}};
    const auto estimate = [&](std::vector<PointGraph::Task> tasks) {
        return PointGraph::EstimateStars(links, tasks, 2);
    };
    // Two tasks are wanted, so the cheapest open ones give 1 + 3 = 4. Next, task 2 is closed but
    // follows task 1, giving 2 + 5 = 7. In the third case task 3 does not follow task 1, so its 5
    // is not counted.
    EXPECT_EQ(estimate({{1, 3, true}, {2, 1, true}, {3, 3, true}}), 4);
    EXPECT_EQ(estimate({{1, 2, true}, {2, 5, false}}), 7);
    EXPECT_EQ(estimate({{1, 2, true}, {3, 5, false}}), 3);
    EXPECT_EQ(estimate({{1, 9, false}}), 4);
}

/// One point, then an interview of six questions, then a last point.
class SceneTest : public GameTest {
protected:
    // Questions 2 to 5 follow point 1. By the expression in the loop, 6 follows 2 and 7 follows 3,
    // so at most four are newly open at a time.
    void StartScene() {
        m_driver.Device().SetResource(ScenePath(1, 3) + ".xml", R"(<Object>
            <import file="prefabs/investigations/_scene"/><scene location="tavern"/>
            <point uid="1" text="1000" cost="2">1000 tamagochi_cat</point>
            <for var="id" in="2 3 4 5 6 7">
              <question uid="{id}" text="1000" after="{id > 5 ? id - 4 : 1}">1000 tamagochi_cat</question>
            </for>
            <point uid="8" text="1000" after="4 5 6 7">1000 tamagochi_cat</point></Object>)");
        Start({.attributes = R"(stars="20")",
               .flags = {{"active_scene", "3"}, {"active_scene_state", "1"}, {"completed_ap_count", "-9"}}});
        m_driver.Wait(3);
    }

    static InvestigationSceneSettings& Scene() { return *App().m_mapBoard->m_activeInvestigation; }

    // Plays one point to its end. The points hide when the tap is accepted and return when the
    // talk is over, so that flag bounds the loop, with 20 rounds as the limit. Taps go out only
    // while a conversation is on.
    void Complete(int uid) {
        m_driver.Tap(Scene().GetActionPointByUid(uid, true)->GetObject().WorldPosition() + engine::Vec2(0, 40));
        ASSERT_TRUE(m_driver.WaitUntil([] { return Scene().m_actionPointsHided; }, 5)) << uid;
        for (int taps = 0; taps < 20 && Scene().m_actionPointsHided; ++taps) {
            m_driver.Wait(1);
            if (App().m_mapBoard->m_activePersonsDialog) m_driver.Tap(engine::Vec2(0, 0));
        }
        m_driver.Wait(5);
        ASSERT_TRUE(Profile().IsActionPointCompleted(uid)) << uid;
    }

    /// The uids on the notepad, from the top.
    static std::vector<int> Rows() {
        // Keys are negated heights, so the map's ascending order runs from the top row down. Two
        // rows at the same height would merge into one.
        std::map<float, int> rows;
        for (const auto* row : Scene().m_interviewBack->GetAllBelow<ActionPoint>(engine::Among::Active)) {
            rows[-row->GetObject().LocalPosition().y] = row->m_uid;
        }
        std::vector<int> uids;
        for (const auto& [y, uid] : rows) uids.push_back(uid);
        return uids;
    }
};

TEST_F(SceneTest, AnsweredQuestionsMakeWayAndTheInterviewSurvivesARestart) {
    StartScene();
    Complete(1);
    EXPECT_THAT(Rows(), ElementsAre(2, 3, 4, 5));
    Complete(2);
    EXPECT_THAT(Rows(), ElementsAre(3, 4, 5, 6));
    // Question 5 opens nothing, so it keeps its row although answered. Question 3 opens 7 and
    // gives up its row to it, which leaves 4, 5, 6 and 7.
    Complete(5);
    Complete(3);
    EXPECT_THAT(Rows(), ElementsAre(4, 5, 6, 7));

    Restart();
    m_driver.Wait(3);
    EXPECT_THAT(Rows(), ElementsAre(4, 5, 6, 7));
    for (const int uid : {7, 4, 6}) Complete(uid);
    EXPECT_FALSE(Scene().m_interviewBack);
    EXPECT_EQ(Profile().GetFlag("active_scene_state"), "8");
    // Seven points are done: 2 stars for the first and 1 for each of the six questions, so 20 - 8
    // = 12.
    EXPECT_EQ(Profile().m_stars, 12);
}

TEST_F(SceneTest, APointShownWhileStillLeavingStays) {
    StartScene();
    Scene().HideActionPointsBeforeDialog(true);
    // Short enough that the points are still on their way out. Completing point 1 afterwards
    // proves that the late end of the hiding did not take it away.
    m_driver.Wait(0.2);
    Scene().ShowActionPointsAfterDialog();
    m_driver.Wait(1);
    Complete(1);
}

}  // namespace
