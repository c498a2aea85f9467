/*
 * Checks the geometry of nested objects and how they are found and moved between parents. World
 * positions follow from anchors, sizes, pivots, turns and scales, and Keep::World has to choose
 * local values that undo those of the new parent.
 */
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using ObjectTest = EngineTest;

constexpr float kClose = 0.01f;

TEST_F(ObjectTest, AnchoredChildrenFollowTheirParent) {
    Object& parent = Build(R"(<Object size="400 200" pos="100 0">
        <Object name="fill" anchor="fill" size="-20 -20"><Object name="corner" anchor="1 1" pos="-5 -5"/></Object>
    </Object>)");
    const Object& corner = *parent.Find("fill/corner");
    // The fill is 380 wide around 100, so its right edge is at 290 and 5 inwards gives 285;
    // upwards it is 90 - 5 = 85.
    EXPECT_EQ(corner.WorldPosition(), Vec2(285, 85));
    parent.SetSize({600, 200});
    EXPECT_EQ(corner.WorldPosition(), Vec2(385, 85));
    parent.SetPivot({0, 0});
    parent.SetLocalScale(2);
    // Measured from the new pivot at the lower left, the corner is at 585 185; doubled and moved
    // by 100 that is 1270 370.
    EXPECT_EQ(corner.WorldPosition(), Vec2(1270, 370));
}

TEST_F(ObjectTest, KeepsItsPlaceInTheWorldUnderTurnedAndMirroredParents) {
    // Both axes have the same magnitude, because an uneven stretch of a turned child would be a
    // skew, which rotation and scale cannot express.
    for (const Vec2 scale : {Vec2(2, 2), Vec2(-2, 2), Vec2(0.5f, -0.5f), Vec2(-1, -1)}) {
        Object& parent = Build(R"(<Object pos="50 -30" rotation="40"/>)");
        parent.SetLocalScale(scale);
        Object& child = Build(R"(<Object pos="10 20" rotation="25" scale="3 1"/>)");
        const Vec2 mark = child.LocalToWorld() * Vec2(7, 11);

        child.SetParent(&parent, Keep::World);
        EXPECT_LT(glm::distance(child.LocalToWorld() * Vec2(7, 11), mark), kClose) << scale.x << " " << scale.y;
        EXPECT_NEAR(child.WorldRotation(), 25, kClose);
    }
}

TEST_F(ObjectTest, AParentScaledToNothingLeavesSoundValuesAndHoldsNoPoint) {
    Object& parent = Build(R"(<Object scale="0"/>)");
    Object& child = Build(R"(<Object pos="10 20" size="50 50"/>)");
    // No local value can undo a scale of 0, so the child has to keep usable ones for when the
    // parent grows back.
    child.SetParent(&parent, Keep::World);
    EXPECT_FALSE(child.ContainsWorldPoint({300, 300}));
    parent.SetLocalScale(1);
    EXPECT_EQ(child.WorldPosition(), Vec2(10, 20));
    EXPECT_EQ(child.WorldScale(), Vec2(1));
}

TEST_F(ObjectTest, SearchesFindTheShallowestWholeNamesAndCyclesAreRefused) {
    Object& root = Build(R"(<Object name="root">
        <Object name="a"><Object name="deep"><Object name="icon"/></Object></Object>
        <Object name="b" active="false"><Object name="icon"/></Object>
    </Object>)");
    // The icon under b is one level higher than the one under a/deep, and inactive objects count
    // unless Among::Active is given.
    EXPECT_EQ(root.FindBelow("icon")->Path(), "root/b/icon");
    EXPECT_EQ(Scene().Find("icon", Among::Active)->Path(), "root/a/deep/icon");
    EXPECT_EQ(Scene().Find("eep/icon"), nullptr);

    root.SetParent(root.Find("a/deep"), Keep::Local);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(root.Parent(), nullptr);
}

}  // namespace
