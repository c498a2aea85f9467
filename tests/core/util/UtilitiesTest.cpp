/*
 * Exercises the shared helper functions for buttons, badges, pictures, motion, particles and
 * shuffling on small scenes. Several helpers keep state in Globals between calls, such as rest
 * scales and cached pictures, so the fixture resets it and some tests count its entries. Timed
 * effects are checked part way and again after their end.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/util/BoosterBadge.h"
#include "core/util/Buttons.h"
#include "core/util/Motion.h"
#include "core/util/Particles.h"
#include "core/util/Pictures.h"
#include "core/util/SceneUtil.h"
#include "core/util/Shuffle.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace CommonFunctions;
using engine::Object;
using engine::Vec2;
using testing::ElementsAre;

class UtilitiesTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so entries left in Globals by one test cannot
    // upset the counts in the next.
    UtilitiesTest() { per_run::ResetAll(); }
};

TEST_F(UtilitiesTest, OverlappingPressesEndAtTheRestScale) {
    Object& button = Build(R"(<Object><Object name="obj_for_button_anim" scale="2 3"/></Object>)");
    const Object& face = *button.Children()[0];
    PlayButtonPressAnim(&button);
    Run(0.05f);
    // Part way through the press the face is at 95 percent of its rest scale, 1.9 of 2, while the
    // button itself keeps scale 1.
    EXPECT_NEAR(face.LocalScale().x, 1.9f, 0.03f);
    EXPECT_EQ(button.LocalScale(), Vec2(1));
    // Pressed while shrunk: taking the current scale as the rest scale would leave the face near
    // 1.9 for good.
    PlayButtonPressAnim(&button);
    Run(0.3f);
    EXPECT_EQ(face.LocalScale(), Vec2(2, 3));
}

TEST_F(UtilitiesTest, RestScalesOfDestroyedButtonsAreForgotten) {
    for (int i = 0; i < 20; ++i) {
        Object& button = Object::Create("button");
        PlayButtonPressAnim(&button);
        button.Destroy();
        Frame();
    }
    // Twenty buttons were pressed and destroyed, so entries of dead buttons must be dropped along
    // the way.
    EXPECT_EQ(Globals::gButtonInitialScale.size(), 1u);
}

TEST_F(UtilitiesTest, AnEmptyCaptionHidesItsLabel) {
    Object& button = engine::Instantiate("prefabs/kit/button");
    const auto& label = *button.Find<engine::Label>("text_label");
    SetButtonText(&button, "", 30);
    EXPECT_FALSE(label.GetObject().IsActive());
    // A size of 0 is not applied as a font size; the label reads 30 afterwards.
    SetButtonText(&button, "Play", 0);
    EXPECT_TRUE(label.GetObject().IsActive());
    EXPECT_EQ(label.Text(), "Play");
    EXPECT_EQ(label.FontSize(), 30);
}

TEST_F(UtilitiesTest, BadgeMarksAreFoundFromTheButtonAndFromTheBadge) {
    Object& button = engine::Instantiate("prefabs/kit/booster_button");
    Object& badge = *button.Find("boosters_back");
    // Names are gathered in a fixed order, so the expected lists below must keep it too.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const char* name : {"checker", "count_back", "cost_back"}) {
            if (badge.Find(name)->IsActive()) names.push_back(name);
        }
        return names;
    };
    // The same calls must work whether they get the button or the badge inside it. The hiding at
    // the end of each turn gives the second handle a clean start.
    for (Object* handle : {&button, &badge}) {
        SetButtonBusterCost(handle, "900");
        SetButtonBusterCount(handle, "3");
        EXPECT_THAT(shown(), ElementsAre("count_back"));
        SetBoosterCheckerEnabledDisabledState(handle, true);
        // The cost takes the place of the count, while the checker is independent and stays.
        SetButtonBusterCost(handle, "2 000");
        EXPECT_THAT(shown(), ElementsAre("checker", "cost_back"));
        EXPECT_EQ(badge.Find<engine::Label>("cost_back/text_label")->Text(), "2 000");
        HideCheckerCountCostToButtonBuster(handle);
        EXPECT_THAT(shown(), ElementsAre());
    }
}

TEST_F(UtilitiesTest, WhatIsMissingGivesNothing) {
    Object& root = Build(R"(<Object><Object name="a"><Object name="b"/></Object></Object>)");
    EXPECT_EQ(GetGameObjFromTransform(&root, {"a", "b"}), root.Find("a/b"));
    // Each name is looked up below the one before it, so the reversed path finds nothing.
    EXPECT_EQ(GetGameObjFromTransform(&root, {"b", "a"}), nullptr);
    EXPECT_EQ(GetAnimLength(nullptr, "show"), 0);
    EXPECT_FALSE(MoveAnchoredPosXByTween(nullptr, 1, 1, 0, engine::Ease::InSine).IsRunning());
    EXPECT_FALSE(LoadSpriteFromBytes("", true));
}

TEST_F(UtilitiesTest, PartsOfAFigureAreSortedDeepestFirst) {
    Object& figure = Build(R"(<Object><Object depth="-1"/><Object depth="5"/><Object/></Object>)");
    SetMeshSortigGroup(&figure, "HudLayer", 0);
    // The second call must renumber the parts, not stack new values on the old ones.
    SetMeshSortigGroup(&figure, "AfterDialogsLayer", 2);
    std::vector<int> orders;
    for (const auto* canvas : figure.GetAllBelow<engine::Canvas>()) {
        EXPECT_EQ(canvas->SortingLayer(), "AfterDialogsLayer");
        orders.push_back(canvas->SortingOrder());
    }
    // Numbering starts at the given 2 with the greatest depth: depth 5 gets 2, depth 0 gets 3 and
    // depth -1 gets 4. The list is in child order, hence 4, 2, 3.
    EXPECT_THAT(orders, ElementsAre(4, 2, 3));
}

TEST_F(UtilitiesTest, StepsStopAtTheirGoal) {
    EXPECT_FLOAT_EQ(MoveFloat(0, 1, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(MoveFloat(0, -1, 0.3f), -0.3f);
    EXPECT_EQ(MoveFloat(0.9f, 1, 0.3f), 1);
    EXPECT_EQ(MoveVector({0, 0}, {6, 8}, 5), Vec2(3, 4));
    // The distance is 10, so a step of 5 goes half way and one of 11 stops at the goal.
    EXPECT_EQ(MoveVector({0, 0}, {6, 8}, 11), Vec2(6, 8));
    // With no distance left there is no direction to normalise; the point must come back
    // unchanged.
    EXPECT_EQ(MoveVector({1, 1}, {1, 1}, 0), Vec2(1, 1));
}

TEST_F(UtilitiesTest, FlightsBulgeCounterClockwise) {
    const engine::BezierPath path = BuildFlyCurve({10, 0}, {110, 0}, 90, 0.3f, 4);
    // The flight is 100 long: a quarter of it along gives x = 10 + 25, and 0.3 of it at 90 degrees
    // gives y = 30.
    EXPECT_LT(glm::distance(path[1], Vec2(35, 30)), 0.001f);
    // Comparing the two middle points crosswise proves that they coincide.
    EXPECT_THAT(path, ElementsAre(Vec2(10, 0), path[2], path[1], Vec2(110, 0)));
    EXPECT_EQ(BuildFlyCurveForFixedShift({5, 5}, {5, 5}, {0, 40}, 2)[1], Vec2(5, 45));
}

TEST_F(UtilitiesTest, ASlideWaitsAndThenMovesOneCoordinate) {
    Object& panel = Build(R"(<Object anchor="top" pos="7 -10"/>)");
    MoveAnchoredPosYByTween(&panel, 90, 0.5f, 0.2f, engine::Ease::OutBack);
    Run(0.15f);
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(7, -10));
    // Delay and duration add up to 0.7 s and 0.75 s have passed. OutBack overshoots on its way, so
    // the exact end value matters.
    Run(0.6f);
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(7, 90));
}

TEST_F(UtilitiesTest, StoppedParticlesFadeSoonOrAtOnce) {
    for (const bool simulate : {false, true}) {
        // A life of 9 s outlasts the test, so particles can only vanish because they were stopped.
        Object& effect = Build(R"(<ParticleSystem loop="true" rate="50" life="9">
            <ParticleSystem name="inner" loop="true" rate="50" life="9"/></ParticleSystem>)");
        const auto count = [&] {
            return effect.Get<engine::ParticleSystem>()->ParticleCount() +
                   effect.Find<engine::ParticleSystem>("inner")->ParticleCount();
        };
        Run(0.5f);
        StopAllParticleSystems(&effect, 0.2f, simulate);
        // No frame has passed since the stop: with simulate the particles are gone already,
        // without it some are still fading.
        EXPECT_EQ(count() == 0, simulate);
        Run(0.25f);
        EXPECT_EQ(count(), 0);
    }
}

TEST_F(UtilitiesTest, AFifthPictureEmptiesTheCache) {
    // Heart is asked for twice, so five loads make four entries.
    for (const std::string name : {"heart", "rocket", "undo", "joker", "heart"}) {
        EXPECT_EQ(LoadSpriteFromBytes("Images/boosters/" + name, true).Name(), name);
    }
    LoadSpriteFromBytes("Images/boosters/back", false);
    EXPECT_EQ(Globals::gCachedTexuresFromBytes.size(), 4u);
    LoadSpriteFromBytes("Images/boosters/coins", true);
    // The fifth distinct picture finds the cache full; the old entries go and it is kept alone.
    EXPECT_THAT(Globals::gCachedTexuresFromBytes, ElementsAre("Images/boosters/coins"));
}

TEST_F(UtilitiesTest, EveryOrderOfAShuffleIsAsLikely) {
    EXPECT_TRUE(ShuffleList(std::vector<int>()).empty());
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) ++seen[ShuffleList<int>({1, 2, 3})];
    EXPECT_EQ(seen.size(), 6u);
    // Six orders share 6000 shuffles, 1000 each. The standard deviation is about 29, so 110 allows
    // for chance but not for a biased shuffle.
    for (const auto& [order, times] : seen) EXPECT_NEAR(times, 1000, 110);
}

}  // namespace
