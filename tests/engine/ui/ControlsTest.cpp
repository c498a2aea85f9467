/*
 * Feeds pointer, focus and wheel events to controls built from markup, then checks clicks,
 * selection, tints, scroll positions and layout sizes. A press looks for its target from the
 * topmost element down, and a release decides whether it was a click or the end of a drag. Click
 * listeners share one counter, which BuildCounting resets. Frames run between building and
 * measuring, so that layouts and scrollbars have settled.
 */
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using EventType = platform::InputEvent::Type;

class ControlsTest : public EngineTest {
protected:
    Object& BuildCounting(const std::string& content) {
        Object& root = Build("<Object>" + content + "</Object>");
        for (Button* button : root.GetAllBelow<Button>()) button->OnClick().Add(root, [this] { ++m_clicks; });
        m_clicks = 0;
        return root;
    }

    /// A view of 200 by 200 on a strip of 1000 that starts at its left end.
    ScrollView& BuildStrip() {
        // The strip is 800 wider than the view, so its position runs from 400 at the left end to
        // -400 at the right end.
        Object& root = BuildCounting(R"(
            <ScrollView name="view" size="200 200" horizontal="true" content="strip" scrollbar="bar">
              <Object name="strip" size="1000 200" pos="400 0"><Button name="button" size="1000 200"/></Object>
            </ScrollView>
            <Scrollbar name="bar" size="500 20" pos="0 -300" handle="handle"><Object name="handle"/></Scrollbar>)");
        Frame();
        return *root.Find<ScrollView>("view");
    }

    int m_clicks = 0;
};

TEST_F(ControlsTest, WhatLetsATapReachAButton) {
    const std::string button = R"(<Button name="b" size="100 100"/>)";
    // Left unclosed on purpose, so that a case can put a child into it before closing it.
    const std::string veil = R"(<Image name="veil" solid="true" size="300 300" takesTaps="true">)";
    // Later siblings lie on top. A picture blocks a tap only if it takes taps, and a disabled
    // button still swallows one. A tap on a child counts for the button around it, even outside
    // that button's own area.
    const std::pair<std::string, int> cases[] = {
        {button, 1},
        {button + R"(<Image name="art" solid="true" size="300 300"/>)", 1},
        {button + veil + "</Image>", 0},
        {button + veil + R"(<CanvasGroup blocksRaycasts="false"/></Image>)", 1},
        {button + veil + R"(<Canvas order="-1"/></Image>)", 1},
        {R"(<CanvasGroup interactable="false"/>)" + button, 0},
        {R"(<Canvas takesTaps="false"/>)" + button, 0},
        {button + R"(<Button name="off" size="100 100" interactable="false"/>)", 0},
        {R"(<Button name="small" size="10 10">)" + veil + "</Image></Button>", 1},
        {R"(<Button name="small" size="10 10"/>)", 0},
        {R"(<Button name="padded" size="10 10" padding="40"/>)", 1},
    };
    for (const auto& [content, clicks] : cases) {
        Object& root = BuildCounting(content);
        // This point lies inside the large button, which reaches 50 from the centre, but outside
        // the small one, which reaches 5. Padding of 40 extends that to 45.
        Tap({30, 30});
        EXPECT_EQ(m_clicks, clicks) << content;
        root.DestroyNow();
    }
}

TEST_F(ControlsTest, APressSelectsAndTintsAndOnlyAReleaseInsideClicks) {
    Object& root = BuildCounting(R"(<Image name="b" solid="true" color="#ff0000" size="100 100"><Button/></Image>)");
    Graphic& picture = *root.Find<Graphic>("b");
    Press({0, 0});
    Run(0.2f);
    EXPECT_EQ(Ui().Selected(), root.Find("b"));
    EXPECT_EQ(picture.Tint(), ButtonColors().pressed);
    // The tint is kept apart from the picture's own colour, which stays as built.
    EXPECT_EQ(picture.GetColor(), Color::FromBytes(255, 0, 0));
    Release({200, 0});

    Press({0, 0});
    // Losing focus ends the press, so the release that follows must not click.
    Send({.type = EventType::FocusLost});
    Send({.type = EventType::FocusGained});
    Release({0, 0});

    // With its picture ignoring taps, the button cannot be hit. The tap lands on nothing and
    // clears the selection.
    picture.SetTakesTaps(false);
    Tap({0, 0});
    EXPECT_EQ(m_clicks, 0);
    EXPECT_EQ(Ui().Selected(), nullptr);
}

TEST_F(ControlsTest, ADragScrollsInsteadOfClickingAndAFlingComesToRestInside) {
    const ScrollView& view = BuildStrip();
    Press({50, 0});
    // Five units are still within the tolerance of a tap.
    Move({45, 0});
    Release({45, 0});
    EXPECT_EQ(m_clicks, 1);

    Press({50, 0});
    Move({-30, 40});
    // The strip follows the pointer's 80 units to the left. The vertical part is dropped, as the
    // view scrolls only sideways.
    EXPECT_EQ(view.Content()->LocalPosition(), Vec2(320, 0));
    Move({-90, 40});
    // Released while moving, the strip glides on. It must settle at the right end, without
    // remaining beyond it.
    Release({-90, 40});
    Run(3);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_NEAR(view.NormalizedPosition().x, 1, 1e-4f);
}

TEST_F(ControlsTest, TheScrollbarAndTheWheelMoveTheView) {
    ScrollView& view = BuildStrip();
    const Object& handle = *view.GetObject().Parent()->FindBelow("handle");
    // The view shows a fifth of the strip, so the handle takes a fifth of the bar's 500.
    EXPECT_NEAR(handle.Size().x, 100, 0.01f);
    Press({-200, -300});
    // The handle has 500 - 100 = 400 units of travel, so dragging it by 200 scrolls to the middle.
    Move({0, -300});
    Release({0, -300});
    EXPECT_NEAR(view.NormalizedPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(handle.WorldPosition().x, 0, 0.01f);

    // The pointer was left on the bar; the wheel should act on the view, so it moves there first.
    Move({0, 0});
    Send({.type = EventType::Wheel, .y = 50});
    EXPECT_NEAR(view.NormalizedPosition().x, 0, 1e-4f);

    // At scale zero, world positions all coincide. Scrolling must still work, which it can only do
    // in local units.
    view.GetObject().Parent()->SetLocalScale(0);
    view.SetNormalizedPosition({1, 0});
    EXPECT_NEAR(view.Content()->LocalPosition().x, -400, 0.01f);
}

TEST_F(ControlsTest, NestedLayoutsFitTheirShownChildrenAndFollowALabelsText) {
    Object& column = Build(R"(<Layout direction="column" spacing="10" padding="5 5" fitContent="true">
        <Layout name="row" fitContent="true">
          <Object name="icon" size="40 100"/><Label name="text" text="12" fontSize="30"/>
        </Layout>
        <Object name="hidden" size="900 900" active="false"/>
        <Object name="last" size="20 20"/>
    </Layout>)");
    Frame();
    Label& label = *column.Find<Label>("row/text");
    label.SetText("123456");
    Frame();
    // The 50 are the icon's 40 and the padding of 5 on both sides. The height is 5 + 100 + 10 + 20
    // + 5 = 140: the hidden child adds neither its size nor a gap.
    EXPECT_NEAR(column.Size().x, 50 + label.PreferredWidth(), 0.01f);
    EXPECT_EQ(column.Size().y, 140);
    // Counted down from the top edge at 70: 70 - 5 - 100 - 10 leaves -45, and half of its own
    // height puts the centre at -55.
    EXPECT_EQ(column.Find("last")->LocalPosition(), Vec2(0, -55));
    EXPECT_NEAR(label.GetObject().WorldPosition().x, 20, 0.01f);
}

}  // namespace
