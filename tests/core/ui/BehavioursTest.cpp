/*
 * Builds small scenes from inline markup, lets game time pass and checks what the UI behaviours
 * made of them. Run advances by a number of seconds and Frame by a single step, so a check placed
 * after a setter with neither in between proves an immediate effect. Expected values are mostly
 * positions, rotations and sizes read back from the objects.
 */
#include "core/ui/BytesToImage.h"
#include "core/ui/InfoString.h"
#include "core/ui/MoveBlinkObj.h"
#include "core/ui/RotateByMoveDirection.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/ui/Scrollbar.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Object;
using engine::Vec2;

using BehavioursTest = EngineTest;

TEST_F(BehavioursTest, AShineCrossesTheWholeButtonAfterASecondAndThenEveryEight) {
    Object& button = Build(R"(<Include template="prefabs/kit/button" width="600" shine="timed"/>)");
    const Object& mask = *button.Find("shine_mask");
    const Object& streak = *mask.Find("shine");
    EXPECT_LE(streak.WorldRect().max.x, mask.WorldRect().min.x);
    // The waits add up: hidden at 0.9 s, shining at 1.1, hidden at 2.1 and 8.9, shining again at
    // 9.2.
    for (const auto& [wait, shining] :
         {std::pair{0.9f, false}, {0.2f, true}, {1, false}, {6.8f, false}, {0.3f, true}}) {
        Run(wait);
        EXPECT_EQ(mask.IsActive(), shining) << wait;
    }
    Run(1);
    EXPECT_GE(streak.WorldRect().min.x, mask.WorldRect().max.x);
}

TEST_F(BehavioursTest, ARestartedShineRunsItsFullTime) {
    Object& button = Build(R"(<Include template="prefabs/kit/button" shine="called"/>)");
    // The second start comes 0.7 s into the first run, so its check falls 1.4 s after the first
    // start and fails if the old run still ends the shine.
    for (int i = 0; i < 2; ++i) {
        button.Get<MoveBlinkObj>()->StartBlink();
        Run(0.7f);
        EXPECT_TRUE(button.Find("shine_mask")->IsActive());
    }
    Run(9);
    EXPECT_FALSE(button.Find("shine_mask")->IsActive());
}

TEST_F(BehavioursTest, ARocketPointsAlongItsFlight) {
    for (const Vec2 nose : {Vec2(0, 1), Vec2(1, 0)}) {
        Object& rocket = Object::Create("rocket");
        rocket.Add<RotateByMoveDirection>().baseDir = nose;
        // Each step has length 5, so step / 5 is the unit direction the nose must reach.
        for (const Vec2 step : {Vec2(5, 0), Vec2(3, -4), Vec2(-3, -4), Vec2(-4, 3)}) {
            for (int frame = 0; frame < 100; ++frame) {
                rocket.SetLocalPosition(rocket.LocalPosition() + step);
                Frame();
            }
            EXPECT_LT(glm::distance(rocket.LocalToWorld().Direction(nose), step / 5.0f), 0.01f);
        }
        const float rotation = rocket.LocalRotation();
        // A shift of 0.05 is too small to count as flight, so the rotation must stay exactly as it
        // was.
        rocket.SetLocalX(rocket.LocalPosition().x + 0.05f);
        Frame();
        EXPECT_EQ(rocket.LocalRotation(), rotation);
    }
}

TEST_F(BehavioursTest, AShotPointsAtItsTargetUnderATurnedParent) {
    Object& root = Build(R"(<Object><Object name="card" x="100"/>
        <Object rotation="30"><SetObjDirection name="shot" target="card"/></Object></Object>)");
    Frame();
    // The card lies along +x and an unturned shot points up, hence -90 in the world; under the
    // parent's 30 that is -120 locally.
    EXPECT_NEAR(root.FindBelow("shot")->WorldRotation(), -90, 0.01f);
}

TEST_F(BehavioursTest, AFixedHandleGetsItsSizeBack) {
    Object& bar = Build(R"(<Scrollbar size="200 20" handle="grip">
        <FixScrollbar needSize="0.25"/><Object name="grip"/></Scrollbar>)");
    bar.Get<engine::Scrollbar>()->SetHandleSize(0.9f);
    Frame();
    EXPECT_EQ(bar.Get<engine::Scrollbar>()->HandleSize(), 0.25f);
}

TEST_F(BehavioursTest, PicturesAreShownByPathOrAtTheirOwnSize) {
    Object& page = Build(R"(<Object><Image/><BytesToImage bytes="Images/boosters/heart"/></Object>)");
    EXPECT_EQ(page.Get<engine::Image>()->GetSprite().Name(), "heart");
    page.Get<BytesToImage>()->SetBytes("Images/boosters/undo");
    EXPECT_EQ(page.Get<engine::Image>()->GetSprite().Name(), "undo");

    // The picture's own 150 by 150 replaces the size given in the markup.
    EXPECT_EQ(Build(R"(<ByteToAlphaImage size="9 9" imageByte="Images/boosters/back"/>)").Size(), Vec2(150));
}

TEST_F(BehavioursTest, AHintFitsItsTextAtOnce) {
    Object& hint =
        Build(R"(<InfoString textLabel="words"><Layout fitContent="true"/><Label name="words"/></InfoString>)");
    hint.Get<InfoString>()->SetText("Opens at level 12");
    EXPECT_GT(hint.Size().x, 200);
}

}  // namespace
