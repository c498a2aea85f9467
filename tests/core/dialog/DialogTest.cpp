/*
 * Opens dialogs over the map, pushes them aside, closes or kills them, and checks where they stand
 * and whether the board is dark and takes taps. Apart from the wait dialog, they are instances of
 * one probe class, made from prefab texts that the fixture registers before the game starts. The
 * probe only records its presses, so what is tested is the behaviour of the shared dialog code.
 * Opening waits for the dialog to arrive, and the waits after closing depend on how long the
 * movements take.
 */
#include "core/dialog/Dialog.h"

#include "engine/animation/Animator.h"
#include "engine/render/Graphic.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Ui.h"
#include "story/map/MapBoard.h"
#include "tests/play/GameTest.h"

namespace {

using enum DialogTypes;
using engine::Vec2;
using testing::ElementsAre;

// The alpha of the fade image behind an open dialog, about 0.75.
constexpr float kDark = 190.0f / 255;

/// A dialog of any kind, with the buttons "yes" and "no".
class ProbeDialog : public Dialog {
public:
    // Makes the kind readable from the prefab, next to the fields of the base, so that one class
    // can stand for several dialog types.
    static void Describe(engine::Fields<ProbeDialog>& fields) {
        fields.Inherit<Dialog>().Add("kind", &ProbeDialog::m_kind);
    }
    // The kind from the prefab has to be in m_kind by now, as it becomes the type by which the App
    // finds the dialog.
    void OnCreate() override {
        m_dialogType = static_cast<DialogTypes>(m_kind);
        BindButtons({GetObject().Find("yes"), GetObject().Find("no")});
    }
    void HandleButtonPress(engine::Object& button) override { m_pressed.push_back(button.Name()); }
    using Dialog::CloseAfterPause;

    Vec2 Position() const { return GetObject().LocalPosition(); }

    int m_kind = 0;
    std::vector<std::string> m_pressed;
};
ENGINE_COMPONENT(ProbeDialog);

class DialogTest : public GameTest {
protected:
    DialogTest() {
        for (const DialogTypes kind :
             {RATE_DIALOG, STORE_DIALOG, TUTORIAL_DIALOG, LEVEL_START_DIALOG, BUY_HEARTS_DIALOG}) {
            // The name is built from the number of the kind, the same way as in Open, so the two
            // must stay in step.
            m_driver.Device().SetResource(fmt::format("prefabs/dialogs/{}.xml", Name(kind)),
                                          fmt::format(R"(
                <Object size="800 500">
                  <ProbeDialog kind="{}"/>
                  <Animator><Clip name="show_minimized" length="1"/><Clip name="hide" length="1"/></Animator>
                  <Include template="prefabs/kit/button" name="yes" x="-200"/>
                  <Include template="prefabs/kit/button" name="no" x="200"/>
                </Object>)",
                                                      static_cast<int>(kind)));
        }
        m_driver.Device().SetResource("prefabs/dialogs/wait.xml", "<WaitDialog/>");
        Start();
        m_driver.Wait(1);
    }

    static std::string Name(DialogTypes kind) { return fmt::format("probe_{}", static_cast<int>(kind)); }

    engine::Ref<ProbeDialog> Open(DialogTypes kind, std::string_view marker = {}) {
        // The reference does not keep the dialog alive: it turns false once the dialog is
        // destroyed, and tests rely on that.
        const engine::Ref<ProbeDialog> dialog = App().CreateDialog(Name(kind), 0, marker).Get<ProbeDialog>();
        m_driver.Wait(0.8);
        return dialog;
    }

    static MapBoard& Map() { return *App().m_mapBoard; }
    static float Darkness() {
        const engine::Object& fade = *Map().m_dialogsLayerFadeImageObj;
        // A hidden fade image counts as no darkness, whatever alpha it was left with.
        return fade.IsActive() ? fade.Get<engine::Graphic>()->Alpha() : 0;
    }
    // Probes the place of the coins button, where a blocked board yields no hit.
    static bool BoardTakesTaps() { return engine::Ui().HitTest(Map().m_buttonCoins->WorldPosition()) != nullptr; }
    static bool IsOffScreen(const ProbeDialog& dialog) {
        // The origin is the middle of the screen, so half the width is its right edge, and even
        // the left side of the dialog must be beyond it.
        return dialog.GetObject().WorldRect().min.x > engine::ScreenSize().x / 2;
    }
};

TEST_F(DialogTest, TheBoardIsDarkAndBlockedFromTheFirstDialogUntilTheLastHasLeft) {
    EXPECT_TRUE(BoardTakesTaps());
    const auto first = Open(RATE_DIALOG);
    const auto second = Open(TUTORIAL_DIALOG, "tutor_stungun");
    EXPECT_EQ(first->Position(), Vec2(0));
    // The marker gives this tutorial a place of its own instead of the centre.
    EXPECT_EQ(second->Position(), Vec2(-120, -300));
    EXPECT_FALSE(second->m_onShow);
    EXPECT_EQ(App().GetDialogsCount(), 2);

    second->Close(0);
    m_driver.Wait(0.7);
    EXPECT_TRUE(App().IsHaveDialogOnCloseProccess());
    m_driver.Wait(0.3);
    // After a second the closed dialog is no longer found by its type, though its object still
    // exists off screen.
    EXPECT_EQ(App().GetDialog(TUTORIAL_DIALOG), nullptr);
    EXPECT_TRUE(IsOffScreen(*second));
    // One dialog is still open, so neither the darkness nor the block may go yet.
    EXPECT_FLOAT_EQ(Darkness(), kDark);
    EXPECT_FALSE(BoardTakesTaps());

    // Lifting the coins button to the dialogs' layer must not open it to taps here, and the last
    // dialog to leave has to see it back on the map's own layer.
    Map().AttachButtonCoinsToDialogLayer();
    EXPECT_FALSE(BoardTakesTaps());
    first->Close(0);
    m_driver.Wait(1.7);
    EXPECT_EQ(Darkness(), 0);
    EXPECT_EQ(Map().m_buttonCoins->Parent(), &Map().MapHudLayer());
    EXPECT_TRUE(BoardTakesTaps());

    EXPECT_TRUE(first);
    // A closed dialog's object lingers for some seconds: it is still there after 1.7 and gone by
    // 5.9.
    m_driver.Wait(4.2);
    EXPECT_FALSE(first);
}

TEST_F(DialogTest, OnlyTheLastOfQuickPressesCountsAndNoneWhileIgnoringOrClosing) {
    const auto dialog = Open(RATE_DIALOG);
    const auto tap = [this](std::string_view button, double wait) {
        m_driver.Tap(button);
        m_driver.Wait(wait);
    };
    // No time passes before the next tap, so "yes" is still waiting to be handled when "no" takes
    // its place.
    tap("yes", 0);
    tap("no", 0.3);
    EXPECT_THAT(dialog->m_pressed, ElementsAre("no"));

    // The first tap falls in the half second of ignored input and is lost. The wait of 0.6
    // outlasts it, so "yes" counts.
    dialog->m_ignoreInputTimeLeft = 0.5f;
    tap("no", 0.6);
    tap("yes", 0.3);
    tap("no", 0);
    // Closing starts while the last "no" is still waiting, so that press must never arrive.
    dialog->CloseAfterPause(0);
    m_driver.Wait(1.1);
    EXPECT_THAT(dialog->m_pressed, ElementsAre("no", "yes"));
    EXPECT_EQ(App().GetDialogsCount(), 0);
}

TEST_F(DialogTest, TheStorePushesAllAsideAndOnlyTheTopOneReturns) {
    const auto bottom = Open(LEVEL_START_DIALOG);
    const auto top = Open(RATE_DIALOG);
    const auto store = Open(STORE_DIALOG);
    EXPECT_EQ(store->Position(), Vec2(0, 40));
    EXPECT_EQ(store->GetObject().Get<engine::Animator>()->CurrentState(), "show_minimized");
    EXPECT_TRUE(IsOffScreen(*top));

    store->Close(0);
    m_driver.Wait(1.5);
    EXPECT_EQ(top->Position(), Vec2(0));
    // Both dialogs were pushed away, but only the one that was on top comes back; the other stays
    // aside beneath it.
    EXPECT_TRUE(IsOffScreen(*bottom));
}

TEST_F(DialogTest, TheLevelStartDialogReturnsAfterTheHeartsDialogOnceNoStoreIsComing) {
    const auto levelStart = Open(LEVEL_START_DIALOG);
    // Moves the dialog off the screen without closing it, so it can still return.
    levelStart->MakeCloseMovement(0.6f, 0);
    const auto hearts = Open(BUY_HEARTS_DIALOG);
    // The notice schedules a store, and the level start dialog must stay away while one is coming.
    Map().SpawnNotEnoughtText("No coins", true);
    hearts->Close(0);
    m_driver.Wait(1.3);
    EXPECT_TRUE(IsOffScreen(*levelStart));

    // The notice finds a store open already, which must not leave one scheduled for good.
    const auto store = Open(STORE_DIALOG);
    EXPECT_FALSE(App().m_createStoreDialogSheduled);
    store->Close(0);
    m_driver.Wait(1.5);
    // The same steps again, now with no store scheduled, bring the dialog back to the centre.
    levelStart->MakeCloseMovement(0.6f, 0);
    Open(BUY_HEARTS_DIALOG)->Close(0);
    m_driver.Wait(1.3);
    EXPECT_EQ(levelStart->Position(), Vec2(0));
}

TEST_F(DialogTest, TheWaitDialogGivesWayOrGivesUp) {
    App().CreateDialog("wait");
    m_driver.Wait(16);
    // The wait dialog lasts through 16 seconds and gives up by the 17th.
    EXPECT_NE(App().GetDialog(WAIT_DIALOG), nullptr);
    m_driver.Wait(1);
    EXPECT_EQ(App().GetDialogsCount(), 0);

    App().CreateDialog("wait");
    const auto next = Open(RATE_DIALOG);
    m_driver.Wait(0.1);
    // Any wait dialog must yield to the one opened after it, without being closed by hand.
    EXPECT_EQ(App().GetDialog(WAIT_DIALOG), nullptr);

    App().KillAllDialogs();
    // Killing takes effect at once: the dialog is gone with no time passed and no closing
    // movement.
    EXPECT_FALSE(next);
    EXPECT_EQ(App().GetDialogsCount(), 0);
}

/// As the level tester does after a won run; when it stops, the player has the board again.
TEST_F(DialogTest, KillingEveryDialogLeavesTheBoardLitAndTakingTaps) {
    Open(RATE_DIALOG);
    Open(TUTORIAL_DIALOG, "tutor_stungun");
    // Neither dialog goes through Close, so killing them has to lift the darkness and the block by
    // itself.
    App().KillAllDialogs();
    m_driver.Wait(1);
    EXPECT_TRUE(BoardTakesTaps());
    EXPECT_EQ(Darkness(), 0);
}

}  // namespace
