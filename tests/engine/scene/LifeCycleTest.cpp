/*
 * Records the calls that components get during their life and compares them with the expected
 * order. Each Witness appends its object's name and the call to one shared journal, and reading
 * the journal empties it, so a comparison covers only what came since the last one. Other tests
 * here cover fixed steps, scene loads, focus and the pointer.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using EventType = platform::InputEvent::Type;

/// Writes each call that it gets into a journal, and lets a test act inside any of them.
struct Witness : Component {
    static inline std::string journal;
    std::map<std::string, std::function<void()>> during;

    void Note(const std::string& call) {
        journal += (journal.empty() ? "" : " ") + GetObject().Name() + "." + call;
        // The action leaves the map before it runs, so it runs once, and whatever it causes is
        // written after the call that set it off.
        if (const auto action = during.extract(call)) action.mapped()();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
};

class LifeCycleTest : public EngineTest {
protected:
    // The journal is static, so calls from an earlier test, such as those made while its engine
    // shut down, may still be in it.
    LifeCycleTest() { Journal(); }

    static std::string Journal() { return std::exchange(Witness::journal, {}); }
    static Witness& Add(std::string name, Object* parent = nullptr) {
        return Object::Create(std::move(name), parent).Add<Witness>();
    }
    void Settle() {
        Frame();
        Journal();
    }
};

TEST_F(LifeCycleTest, ATreeComesToLifeOnlyInTheSceneAndHiddenPartsWait) {
    std::unique_ptr<Object> tree = Object::CreateOutside("a");
    tree->Add<Witness>();
    Object& hidden = Add("b", tree.get()).GetObject();
    hidden.SetActive(false);
    Frame();
    EXPECT_EQ(Journal(), "");

    Object::Place(std::move(tree), nullptr);
    Frame();
    // Both objects are created, but the hidden one gets no enable or start until it is shown.
    EXPECT_EQ(Journal(), "a.create b.create a.enable a.start a.update");
    hidden.SetActive(true);
    Frame();
    EXPECT_EQ(Journal(), "b.enable b.start a.update b.update");
    m_engine.reset();
    EXPECT_EQ(Journal(), "a.quit b.quit a.disable b.disable a.destroy b.destroy");
}

TEST_F(LifeCycleTest, AnUpdateMayCreateHideAndDestroy) {
    Witness& a = Add("a");
    const Ref<Witness> b = Add("b");
    Witness& c = Add("c");
    Settle();
    a.during["update"] = [&] {
        b->GetObject().DestroyNow();
        c.GetObject().SetActive(false);
        Add("d");
        a.GetObject().Destroy();
    };
    Frame();
    // DestroyNow and SetActive take effect inside the update, so b and c get no update of their
    // own, while Destroy waits until after the new object has started. That object, d, first
    // updates in the next frame.
    EXPECT_EQ(Journal(), "a.update b.disable b.destroy c.disable d.create d.enable d.start a.disable a.destroy");
    EXPECT_FALSE(b);
    Frame();
    EXPECT_EQ(Journal(), "d.update");
    EXPECT_EQ(Scene().ObjectCount(), 2);
}

TEST_F(LifeCycleTest, DestructionTellsEachOnceWhateverTheCallbacksDo) {
    Object& top = Add("top").GetObject();
    Witness& middle = Add("middle", &top);
    Object& saved = Add("saved", &middle.GetObject()).GetObject();
    Ref<Object> late;
    Settle();
    // During its own destruction middle moves a child out, destroys its parent and adds a new
    // child to that parent. The child moved out survives and is enabled again, middle is not told
    // a second time when top goes, and late comes to nothing.
    middle.during["destroy"] = [&] {
        saved.SetParent(nullptr, Keep::World);
        top.DestroyNow();
        late = Object::Create("late", &top);
    };
    middle.GetObject().DestroyNow();
    EXPECT_EQ(Journal(), "middle.disable saved.disable middle.destroy saved.enable top.disable top.destroy");
    EXPECT_FALSE(late);
    EXPECT_THAT(Scene().Roots(), testing::ElementsAre(&saved));
    EXPECT_EQ(Scene().ObjectCount(), 1);
}

TEST_F(LifeCycleTest, FixedStepsKeepUpWithAHighTimeScale) {
    struct Stepper : Component {
        int steps = 0;

    private:
        void FixedUpdate() override { ++steps; }
    };
    const Stepper& stepper = Object::Create("stepper").Add<Stepper>();
    Frame(0);
    Time().SetScale(100);
    Run(0.1f);
    // At scale 100 the 0.1 seconds become 10, which 500 steps of 0.02 fill.
    EXPECT_EQ(stepper.steps, 500);
}

TEST_F(LifeCycleTest, LoadingReplacesAllButWhatIsKept) {
    AddResource("Scenes/next.xml", R"(<Object><Object name="one"/><Object name="two"/></Object>)");
    const Ref<Object> old = Object::Create("old");
    Object& kept = Object::Create("kept", old);
    Scene().KeepAcrossLoads(kept);

    // A load that fails leaves the present scene standing, and one that works replaces it only in
    // the next frame.
    Scene().Load("Scenes/absent");
    Frame();
    EXPECT_EQ(TakeErrors().size(), 1u);
    Scene().Load("Scenes/next");
    EXPECT_TRUE(old);
    Frame();
    EXPECT_FALSE(old);
    // The file's outermost object does not appear here: its children become the roots. The kept
    // object no longer hangs below old, or it would have gone with it.
    EXPECT_THAT(Scene().Roots(), testing::ElementsAre(&kept, Scene().Find("one"), Scene().Find("two")));
    EXPECT_EQ(Scene().LoadedPath(), "Scenes/next");
}

TEST_F(LifeCycleTest, LosingFocusPausesAndReleasesThePointer) {
    Add("a");
    Press({0, 0});
    Journal();
    const double before = Time().Now();
    Send({.type = EventType::FocusLost});
    Run(1);
    EXPECT_EQ(Journal(), "a.blur");

    const platform::InputEvent regained{.type = EventType::FocusGained};
    // The frame is told that 600 seconds have passed, but the time away does not reach the game's
    // clock. The press from before the loss shows as released here.
    m_engine->RunFrame(600, {&regained, 1});
    EXPECT_EQ(Journal(), "a.focus a.update");
    EXPECT_LT(Time().Now() - before, 0.05);
    EXPECT_LT(Time().UnscaledDelta(), 0.05f);
    EXPECT_TRUE(Input().WasReleased());
    EXPECT_FALSE(Input().IsHeld());
}

TEST_F(LifeCycleTest, APressAndReleaseInOneFrameBothShowForThatFrame) {
    const platform::InputEvent tap[] = {{.type = EventType::PointerDown}, {.type = EventType::PointerUp}};
    m_engine->RunFrame(0.01f, tap);
    EXPECT_TRUE(Input().WasPressed() && Input().WasReleased() && !Input().IsHeld());
    Frame();
    EXPECT_FALSE(Input().WasPressed() || Input().WasReleased());
}

}  // namespace
