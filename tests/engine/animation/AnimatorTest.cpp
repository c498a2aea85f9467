/*
 * Checks how animators play, blend, stop and report clips, by building small object trees from
 * XML, letting frames pass and reading the pose of a child object. Make fills a template and
 * returns a Puppet, whose references let a test set triggers and read the outcome. Events of clips
 * reach ClipListener, which appends their arguments to one string shared by its instances, so the
 * order of events across several animators can be compared. Triggers take effect when the animator
 * next advances, so a test runs a frame or calls Advance before it looks at the pose.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/templates/Fields.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down the arguments of its events, and does what the test asks for at them and in the late update.
struct ClipListener : Component {
    // Clips can fire this event by the name "Note". "Shout" is not added, which is what makes it a
    // mistake in the last test.
    static void Describe(Fields<ClipListener>& fields) { fields.AddEvent("Note", &ClipListener::Note); }

    void Note(std::string_view mark) {
        // The mark is written down first, because the callback may destroy this listener.
        notes += mark;
        if (onNote) onNote();
    }
    void LateUpdate() override {
        // The member is emptied before the call, so a callback runs in one late update and not
        // again in the next.
        if (onLateUpdate) std::exchange(onLateUpdate, nullptr)();
    }

    static inline std::string notes;
    std::function<void()> onNote;
    std::function<void()> onLateUpdate;
};
ENGINE_COMPONENT(ClipListener);

/// An animator on an object whose child "arm" rests at 10 20.
struct Puppet {
    // The root needs a child "arm", an Animator and a ClipListener, as the results are
    // dereferenced unchecked. Only references are held, so a copy of a Puppet means the same
    // objects.
    explicit Puppet(Object& root)
        : root(root), arm(*root.Find("arm")), animator(*root.Get<Animator>()), listener(*root.Get<ClipListener>()) {}

    Object& root;
    Object& arm;
    Animator& animator;
    ClipListener& listener;
};

class AnimatorTest : public EngineTest {
protected:
    // The string is static and would otherwise carry the marks of one test into the next.
    AnimatorTest() { ClipListener::notes.clear(); }

    // The clips start on the second line of the template, after the Animator tag; the test of
    // mistakes relies on this. An empty firstClip leaves the animator without a clip at the start.
    Puppet Make(std::string_view firstClip, std::string_view clips) {
        return Puppet(Build(fmt::format(
            "<Object><ClipListener/><Object name='arm' pos='10 20'/><Animator default='{}'>\n{}</Animator></Object>",
            firstClip, clips)));
    }
};

// The last key gives "wave" its length of one second. "grow" sits in a layer of its own, so it can
// play beside the clips of the base layer.
constexpr std::string_view kGestures = R"(
    <Clip name="wave" trigger="wave greet">
      <Track target="arm" field="x" keys="0: 0; 1: 100 InQuad"/>
      <Track target="arm" field="rotation" keys="45" keep="true"/>
      <Track target="arm" field="active" keys="0: true; 0.6: false; 0.9: true"/>
    </Clip>
    <Clip name="lift" blend="0.2"><Track target="arm" field="y" keys="120"/></Clip>
    <Clip name="still"/>
    <Layer><Clip name="grow"><Track target="arm" field="scale" keys="2"/></Clip></Layer>)";

TEST_F(AnimatorTest, PlaysItsKeysAndThenRestsAtNoCost) {
    const Puppet puppet = Make("", kGestures);
    // A clip without a trigger attribute answers to its own name, while "wave" lists two triggers.
    EXPECT_THAT(puppet.animator.TriggerNames(), ElementsAre("wave", "greet", "lift", "still", "grow"));
    EXPECT_EQ(puppet.animator.ClipLength("wave"), 1);
    for (const char* trigger : {"lift", "grow", "greet"}) puppet.animator.SetTrigger(trigger);
    puppet.animator.SetSpeed(2);
    // Setting a trigger alone does not change the state yet.
    EXPECT_EQ(puppet.animator.CurrentState(), "");

    Run(0.25f);
    // At double speed 0.25 seconds are 0.5 of clip time, and InQuad gives 0.5 * 0.5 * 100 = 25.
    EXPECT_NEAR(puppet.arm.LocalPosition().x, 25, 0.01);
    EXPECT_EQ(puppet.arm.LocalPosition().y, 20) << "the last trigger of a layer wins";
    EXPECT_EQ(puppet.arm.LocalScale(), Vec2(2));
    EXPECT_TRUE(puppet.arm.IsActive());
    Run(0.1f);
    // Clip time is now 0.7, between the keys at 0.6 and 0.9 that switch the arm off and on.
    EXPECT_FALSE(puppet.arm.IsActive());
    Run(0.15f);
    EXPECT_EQ(puppet.arm.LocalPosition().x, 100);
    EXPECT_EQ(AnimatorRunner::Current().AwakeCount(), 0);

    // With its clips finished the animator no longer writes the field, so a value set by the game
    // stays, although "wave" is still the current state.
    puppet.arm.SetLocalX(7);
    Frame();
    EXPECT_EQ(puppet.arm.LocalPosition().x, 7);
    EXPECT_EQ(puppet.animator.CurrentState(), "wave");
}

TEST_F(AnimatorTest, WhatIsNoLongerMovedGoesBackToRestEvenWhenTheFadeIsCut) {
    const Puppet puppet = Make("wave", kGestures);
    Run(1);
    puppet.animator.SetTrigger("lift");
    Run(0.1f);
    // Half of the 0.2 second blend has passed: x is midway from 100 to its rest at 10, and y
    // midway from 20 to 120.
    EXPECT_LT(glm::distance(puppet.arm.LocalPosition(), Vec2(55, 70)), 0.01);
    // "still" has no tracks and no blend, so it ends the fade at once and both coordinates return
    // to rest. The rotation stays at 45 because its track has keep="true".
    puppet.animator.SetTrigger("still");
    Frame();
    EXPECT_EQ(puppet.arm.LocalPosition(), Vec2(10, 20));
    EXPECT_EQ(puppet.arm.LocalRotation(), 45);
}

TEST_F(AnimatorTest, RebindForgetsEverything) {
    const Puppet puppet = Make("lift", kGestures);
    puppet.animator.SetTrigger("wave");
    Run(0.7f);
    puppet.animator.SetTrigger("grow");
    puppet.animator.Rebind();
    // Advancing by no time is enough to pose the default clip again. Even the kept rotation is
    // back at 0, and the pending "grow" trigger is gone, so the scale stays 1.
    puppet.animator.Advance(0);
    EXPECT_EQ(puppet.arm.LocalPosition(), Vec2(10, 120));
    EXPECT_EQ(puppet.arm.LocalRotation(), 0);
    EXPECT_EQ(puppet.arm.LocalScale(), Vec2(1));
    EXPECT_TRUE(puppet.arm.IsActive());
    EXPECT_EQ(puppet.animator.CurrentState(), "lift");
}

TEST_F(AnimatorTest, StandsStillWhileHidden) {
    const Puppet puppet = Make("wave", kGestures);
    Run(0.2f);
    puppet.root.SetActive(false);
    puppet.animator.SetTrigger("grow");
    Run(2);
    EXPECT_EQ(puppet.arm.LocalScale(), Vec2(1));
    puppet.root.SetActive(true);
    Run(0.3f);
    // The two hidden seconds do not count: 0.2 + 0.3 = 0.5 of clip time, hence 25. The trigger set
    // while hidden was kept and works now.
    EXPECT_NEAR(puppet.arm.LocalPosition().x, 25, 0.01);
    EXPECT_EQ(puppet.arm.LocalScale(), Vec2(2));
}

TEST_F(AnimatorTest, TargetsAndRestComeFromTheTemplateWhateverTheGameDoesBeforeTheFirstFrame) {
    Object& object = Build(R"(<Object>
        <Animator><Clip name="lift"><Track target="arm" field="y" keys="50"/></Clip></Animator>
        <Object name="body"><Object name="arm" y="20"/></Object>
    </Object>)");
    Object& arm = *object.Find("body/arm");
    // This namesake is a direct child and would be an easier match for "arm" than body/arm, but it
    // is not in the template and must stay unmoved.
    const Object& namesake = Object::Create("arm", &object);
    arm.SetLocalY(-1);

    object.Get<Animator>()->SetTrigger("lift");
    Frame();
    EXPECT_EQ(arm.LocalPosition().y, 50);
    EXPECT_EQ(namesake.LocalPosition().y, 0);
    object.Get<Animator>()->Rebind();
    // Rebind restores the 20 of the template at once, without a frame, and not the -1 set before
    // the first frame.
    EXPECT_EQ(arm.LocalPosition().y, 20);
}

TEST_F(AnimatorTest, RestIsTrueInACloneAndUnderASecondAnimator) {
    const Puppet puppet = Make("", kGestures);
    puppet.animator.SetTrigger("wave");
    Run(0.5f);
    // The arm is cloned in mid-wave at x 25, yet the clone, which has no default clip, must rest
    // at 10.
    const Puppet clone(puppet.root.Clone(nullptr));
    Object& nested = Build(R"(<Object>
        <Animator default="a"><Clip name="a"><Track target="inner" field="x" keys="99"/></Clip></Animator>
        <Object name="inner" x="5" active="false">
          <Animator><Clip name="b"><Track field="x" keys="1"/></Clip></Animator>
        </Object></Object>)");
    Frame();
    EXPECT_EQ(clone.arm.LocalPosition().x, 10);
    EXPECT_GT(puppet.arm.LocalPosition().x, 25);

    // The outer animator drives the same x towards 99; the inner one must still know the
    // template's 5 as its rest.
    nested.Find<Animator>("inner")->Rebind();
    EXPECT_EQ(nested.Find("inner")->LocalPosition().x, 5);
}

TEST_F(AnimatorTest, OneMadeAfterThePassIsPosedBeforeItIsDrawn) {
    const Puppet puppet = Make("lift", kGestures);
    Ref<Object> late;
    // The second puppet is made during the late update of the very frame that must already show it
    // posed.
    puppet.listener.onLateUpdate = [&] { late = Make("lift", kGestures).arm; };
    Frame();
    EXPECT_EQ(late->LocalPosition().y, 120);
}

TEST_F(AnimatorTest, ALongFrameFiresEveryEventOnceInTheOrderOfTime) {
    Make("tick", R"(<Clip name="tick" loop="true" length="3"><Event time="1" name="Note" argument="t"/></Clip>)");
    const Puppet chain = Make("in", R"(
        <Clip name="in" next="out"><Event time="2" name="Note" argument="b"/><Event name="Note" argument="a"/></Clip>
        <Clip name="out">
          <Track target="arm" field="x" keys="0: 0; 6: 60"/><Event time="3" name="Note" argument="c"/>
        </Clip>
        <Layer default="side"><Clip name="side"><Event time="4.5" name="Note" argument="s"/></Clip></Layer>)");
    float xAtLastEvent = 0;
    chain.listener.onNote = [&] { xAtLastEvent = chain.arm.LocalPosition().x; };
    Time().SetScale(100);
    Frame(0.09f);
    // The frame lasts 0.09 * 100 = 9 seconds. "in" ends at 2 with its last event, so c falls at 2
    // + 3 = 5. In order: a 0, t 1, b 2, t 4, s 4.5, c 5, t 7.
    EXPECT_EQ(ClipListener::notes, "atbtsct");
    // The pose is brought up to the moment of each event: at c, "out" is 3 seconds old, so x is 30
    // and not yet the final 60.
    EXPECT_EQ(xAtLastEvent, 30);
    EXPECT_EQ(chain.arm.LocalPosition().x, 60);
    Frame(0.02f);
    EXPECT_EQ(ClipListener::notes, "atbtsctt");
}

TEST_F(AnimatorTest, AnEventMayDestroyHideOrRestartItsAnimator) {
    const std::function<void(const Puppet&)> deeds[] = {
        [](const Puppet& puppet) { puppet.root.DestroyNow(); },
        [](const Puppet& puppet) { puppet.root.SetActive(false); },
        [](const Puppet& puppet) { puppet.animator.Rebind(); },
        [](const Puppet& puppet) {
            puppet.animator.SetTrigger("a");
            puppet.animator.Advance(0);
        },
    };
    for (const auto& deed : deeds) {
        const Puppet puppet = Make("a", R"(<Clip name="a" loop="true">
            <Event name="Note" argument="1"/><Event time="0.1" name="Note" argument="2"/></Clip>)");
        // The puppet is captured by copy because it ends with the loop body, while the event fires
        // later in Frame. The deed may be held by reference, as the array outlives that frame.
        puppet.listener.onNote = [puppet, &deed] { deed(puppet); };
    }
    Frame(0.3f);
    // Each of the four animators notes its first event only; whatever the deed, the rest of the
    // long frame brings neither "2" nor another "1".
    EXPECT_EQ(ClipListener::notes, "1111");
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheirLine) {
    // Each entry pairs faulty clips with a piece of the expected message. All of them define a
    // clip "a", so the default clip adds no error of its own.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"(<Clip name="a"><Track target="leg" field="x" keys="1"/></Clip>)", "leg"},
        {R"(<Clip name="a"><Track field="girth" keys="1"/></Clip>)", "girth"},
        {R"(<Clip name="a"><Track field="Image.alpha" keys="1"/></Clip>)", "Image.alpha"},
        {R"(<Clip name="a"><Track field="x" keys="0: 1; 1: 2 OutBak"/></Clip>)", "OutBak"},
        {R"(<Clip name="a"><Track field="x" ease="Soft" keys="1"/></Clip>)", "Soft"},
        {R"(<Clip name="a"><Track field="x" keys="1: 1; 0: 2"/></Clip>)", "out of order"},
        {R"(<Clip name="a"><Track field="x" keys="soon: 1"/></Clip>)", "soon"},
        {R"(<Clip name="a"><Track field="x"/></Clip>)", "no keys"},
        {R"(<Clip name="a"><Event name="Shout"/></Clip>)", "Shout"},
        {R"(<Clip name="a" length="1"><Event time="2" name="Note"/></Clip>)", "after the clip's end"},
        {R"(<Clip name="a" next="gone"/>)", "gone"},
        {R"(<Clip name="a" next="b"/><Clip name="b" next="a"/>)", "in no time"},
        {R"(<Clip name="a" loop="true" lop="true"/>)", "lop"},
        {R"(<Clip name="a"/><Layer default="gone"/>)", "gone"},
    };
    for (const auto& [clips, problem] : mistakes) {
        Make("a", clips);
        Frame();
        // ElementsAre demands exactly one error for each mistake.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("test.xml:2"), HasSubstr(problem)))) << clips;
    }
    Make("gone", kGestures).animator.SetTrigger("jump");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gone"), AllOf(HasSubstr("test.xml:1"), HasSubstr("jump"))));
}

}  // namespace
}  // namespace engine
