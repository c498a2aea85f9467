/*
 * Drives tweens through simulated frames and checks values, callback order and lifetimes. A Tween
 * is a handle to work held by the runner, which moves it on each frame and calls back at its
 * start, update and end. Callbacks append marks to m_notes, so one string records both what ran
 * and in which order. The cases lean on awkward timing: long frames, zero durations, and callbacks
 * that cancel or start other tweens.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/tween/TweenRunner.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // In these tests 'x' marks a callback that must never run, so it appears in no expected
    // string.
    std::function<void()> Note(char mark) {
        return [this, mark] { m_notes += mark; };
    }

    Object& m_card = Object::Create("card");
    std::string m_notes;
};

TEST(EaseTest, CurvesHaveTheirShapesAndNoJumps) {
    const std::tuple<const char*, float, float> points[] = {
        {"Linear", 0.3f, 0.3f},         {"InSine", 0.5f, 0.2929f},      {"OutQuad", 0.5f, 0.75f},
        {"InOutCubic", 0.25f, 0.0625f}, {"OutQuart", 0.5f, 0.9375f},    {"InCirc", 0.6f, 0.2f},
        {"OutBack", 0.58f, 1.1f},       {"InOutBack", 0.25f, -0.0997f}, {"OutBounce", 0.5f, 0.7656f},
        {"OutElastic", 0.15f, 1.3536f},
    };
    for (const auto& [name, t, share] : points) EXPECT_NEAR(ApplyEase(*ParseEase(name), t), share, 1e-3) << name;
    EXPECT_FALSE(ParseEase("OutBak"));

    // The loop relies on OutElastic being the last enumerator: an ease added behind it would go
    // unchecked.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
        const auto at = [ease](int step) { return ApplyEase(static_cast<Ease>(ease), step / 1000.0f); };
        // A thousand small steps may each change the value by 0.05 at most, which exposes a gap
        // between the pieces of a curve.
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05) << ease << " at " << step;
    }
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = Tween(m_card).MoveLocalXTo(0.1f, 0.3f).Delay(0.1f).OnStart(Note('s')).OnComplete(Note('c'));
    Run(0.05f);
    // Moved during the delay, the card must start from 1000 and not from where it stood when the
    // tween was made. At 0.25 seconds half of the movement is done, hence about 500.
    m_card.SetLocalX(1000);
    EXPECT_EQ(m_notes, "");
    Run(0.2f);
    EXPECT_NEAR(m_card.LocalPosition().x, 500, 0.1);
    Run(0.14f);
    EXPECT_TRUE(tween.IsRunning());
    Frame();
    // Compared exactly: the last step must set the target itself and not a rounded blend.
    EXPECT_EQ(m_card.LocalPosition().x, 0.1f);
    EXPECT_EQ(m_notes, "sc");
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, ALongFrameKeepsTheOrderOfTime) {
    After(m_card, 3, Note('d'));
    Tween(m_card).MoveLocalXTo(100, 2).OnComplete(Note('b'));
    After(m_card, 2, Note('c'));
    Tween late = Tween(m_card).ScaleTo(5, 4).OnComplete(Note('x'));
    // This fires at second 1 and must stop the scaling that would end at second 4, though both
    // moments fall into the same frame.
    After(m_card, 1, [&] { late.Cancel(); });
    Tween(m_card).RotateTo(720, 0).OnComplete(Note('a'));
    // Made before the other vertical move but started after it ends. It sets out from 100 at
    // second 3, and at second 12 it is halfway through its 18 seconds, at 50.
    Tween(m_card).MoveLocalYTo(0, 18).Delay(3);
    Tween(m_card).MoveLocalYTo(100, 2);
    Time().SetScale(100);
    // With time running a hundredfold, this single frame covers 12 seconds.
    Frame(0.12f);
    EXPECT_EQ(m_notes, "abcd");
    EXPECT_EQ(m_card.LocalScale(), Vec2(1));
    EXPECT_EQ(m_card.LocalRotation(), 720);
    EXPECT_NEAR(m_card.LocalPosition().y, 50, 0.01) << "starts from where the earlier one ended";
}

// If a callback's new zero-length wait ran in the same frame, this chain would never end. Three
// frames give three dots.
TEST_F(TweenTest, WhatACallbackStartsWaitsForTheNextFrame) {
    std::function<void()> again = [&] {
        m_notes += '.';
        After(m_card, 0, again);
    };
    After(m_card, 0, again);
    Run(0.03f);
    EXPECT_EQ(m_notes, "...");
}

TEST_F(TweenTest, DiesWithItsTargetOrOwnerAndIsCancelledOnlyByItsTarget) {
    Lifetime level;
    Object& other = Object::Create("other");
    const Tween owned = Tween(other).ScaleTo(2, 1).OwnedBy(level).OnComplete(Note('x'));
    const Tween aimed = Tween(m_card).Call(1, Note('x'));
    After(m_card, 1, Note('a'));
    // Renewing the lifetime ends what it owned, whatever the target.
    level.Renew();
    // The pending After has the card as its owner and not as its target, so it survives this call
    // and later notes 'a'.
    CancelTweens(m_card);
    EXPECT_FALSE(owned.IsRunning() || aimed.IsRunning() || IsTweening(other) || IsTweening(m_card));

    Tween(other).Call(1, Note('x')).OwnedBy(level);
    EXPECT_TRUE(IsTweening(other));
    // Here the target dies while the owner lives on, which ends the tween as well. Only the After
    // is left to count.
    other.DestroyNow();
    EXPECT_EQ(TweenRunner::Current().Count(), 1);
    Run(1);
    EXPECT_EQ(m_notes, "a");
}

TEST_F(TweenTest, CallbacksMayEndTheirOwnTween) {
    Tween self;
    // The value setter cancels its own tween, so neither the update nor the completion of that
    // same step may follow.
    self = Tween::For(m_card).Value(0, 1, 0, [&](float) { self.Cancel(); }).OnUpdate(Note('x')).OnComplete(Note('x'));
    Object& doomed = Object::Create("doomed");
    Tween(doomed).ScaleTo(2, 0).OnStart([&] { doomed.DestroyNow(); }).OnComplete(Note('x'));
    Tween(m_card).ScaleTo(2, 1).OnUpdate([&] {
        CancelTweens(m_card);
        // Adding a hundred tweens changes the runner's collection while it is in the middle of
        // this one. The note comes last because the callback's own captures must still be alive
        // after the cancel and the additions.
        for (int i = 0; i < 100; ++i) After(m_card, 1, Note('x'));
        m_notes += 'u';
    });
    Run(0.05f);
    EXPECT_EQ(m_notes, "u");
}

TEST_F(TweenTest, AStaleHandleTouchesNothing) {
    Tween stale = After(m_card, 0, Note('a'));
    Frame();
    Tween fresh = After(m_card, 1, Note('b'));
    // The first tween has finished, and its handle must not reach the newer one even if that took
    // over its place.
    stale.Delay(5).ScaleTo(2, 1).Cancel();
    EXPECT_TRUE(fresh.IsRunning());

    m_engine.reset();
    // Handles may outlive the engine: they then report nothing running and ignore further calls.
    EXPECT_FALSE(fresh.IsRunning());
    fresh.OnComplete(Note('x')).Cancel();
    EXPECT_EQ(m_notes, "a");
}

TEST_F(TweenTest, PingPongComesBackToItsStart) {
    // Two round trips are four legs of 0.1 seconds. At 0.35 the card is halfway back on the last
    // leg, at scale 2; at 0.45 it has finished at exactly 1.
    Tween(m_card).ScaleXTo(3, 0.1f).PingPong(2).OnComplete(Note('c'));
    const Tween endless = Tween(m_card).RotateTo(10, 0.1f).PingPong();
    Run(0.35f);
    EXPECT_NEAR(m_card.LocalScale().x, 2, 1e-3);
    Run(0.1f);
    EXPECT_EQ(m_card.LocalScale(), Vec2(1));
    EXPECT_EQ(m_notes, "c");
    EXPECT_NEAR(m_card.LocalRotation(), 5, 1e-3);
    EXPECT_TRUE(endless.IsRunning());
}

TEST_F(TweenTest, FollowsACurveInTheWorld) {
    m_card.SetLocalScale(2);
    Object& star = Object::Create("star", &m_card);
    Tween(star).MoveAlong({Vec2(0), Vec2(0, 400), Vec2(0, 400), Vec2(80, 0)}, 0.2f);
    Run(0.1f);
    // The four points form a cubic curve in world space. Halfway, x is 80 / 8 = 10 and y is 400 *
    // 6 / 8 = 300. The end at 80 becomes 40 locally, because the parent is scaled by 2.
    EXPECT_LT(glm::distance(star.WorldPosition(), Vec2(10, 300)), 0.01);
    Run(0.1f);
    EXPECT_EQ(star.LocalPosition(), Vec2(40, 0));
}

TEST_F(TweenTest, FadesTheGroupBeforeTheGraphic) {
    Object& both = Build(R"(<Image><CanvasGroup/></Image>)");
    Object& picture = Build(R"(<Image/>)");
    for (Object* object : {&both, &picture, &m_card}) Tween(*object).FadeTo(0.25f, 0);
    Frame();
    EXPECT_EQ(both.Get<CanvasGroup>()->Alpha(), 0.25f);
    EXPECT_EQ(both.Get<Image>()->Alpha(), 1);
    EXPECT_EQ(picture.Get<Image>()->Alpha(), 0.25f);
    // The card had neither a group nor a picture, so fading gave it a group.
    EXPECT_EQ(m_card.Get<CanvasGroup>()->Alpha(), 0.25f);
}

}  // namespace
}  // namespace engine
