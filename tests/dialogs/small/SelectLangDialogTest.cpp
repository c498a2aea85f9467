/*
 * Checks how the language dialog previews a choice and when it keeps it. A tap on a language
 * changes the heading, the mark and the current postfix at once, but only the continue button
 * makes the choice last, so the tests restart the game to see what was stored. The dialog is met
 * in two places: opened from the running game, and on the loading board before Start is called.
 */
#include "dialogs/small/SelectLangDialog.h"

#include "core/text/Language.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tests/play/GameTest.h"

namespace {

class SelectLangDialogTest : public GameTest {
protected:
    void Open() {
        App().CreateSelectLangDialog();
        m_driver.Wait(1);
    }

    void Press(const std::string& button) {
        m_driver.Tap(button);
        m_driver.Wait(0.3);
    }

    // Looks in the scene and not among the app's dialogs, so it also serves on the loading board.
    // The dialog must exist, as the result is used unchecked.
    static engine::Object& Shown() { return engine::Scene().FindFirst<SelectLangDialog>()->GetObject(); }
    static std::string Heading() { return Shown().Find<engine::Label>("header/text_label")->Text(); }
    static bool IsMarked(const std::string& button) { return Shown().Find(button + "/back_selected")->IsActive(); }
};

TEST_F(SelectLangDialogTest, ATapShowsTheLanguageAndClosingDoesNotKeepIt) {
    Start();
    Open();
    EXPECT_TRUE(IsMarked("english_button"));

    // The order matters: French is tapped last, and the postfix checked after closing is therefore
    // _fr.
    const std::pair<std::string, std::string> headings[] = {{"persian_button", ShapePersian("زبان")},
                                                            {"russian_button", "Язык"},
                                                            {"english_button", "Language"},
                                                            {"german_button", "Sprache"},
                                                            {"french_button", "Langue"}};
    for (const auto& [button, heading] : headings) {
        Press(button);
        EXPECT_EQ(Heading(), heading);
        // Going through all five buttons also proves that the former mark is taken away.
        for (const auto& other : headings) EXPECT_EQ(IsMarked(other.first), other.first == button);
    }

    Press("close_button");
    m_driver.Wait(1);
    EXPECT_EQ(App().GetDialogsCount(), 0);
    // Closing leaves the previewed language in force for this run. Only the restart brings back
    // English.
    EXPECT_EQ(Globals::gCurrentLangPostfix, "_fr");
    Restart();
    EXPECT_EQ(Globals::gCurrentLangPostfix, "_en");
}

TEST_F(SelectLangDialogTest, ContinueKeepsTheLanguageAndCloses) {
    Start();
    Open();
    Press("german_button");
    Press("continue_button");
    m_driver.Wait(1);
    EXPECT_EQ(App().GetDialogsCount(), 0);
    Restart();
    EXPECT_EQ(Globals::gCurrentLangPostfix, "_de");
}

// Start is not called here, so the game is still on its loading board and waits for a choice.
TEST_F(SelectLangDialogTest, OnTheLoadingBoardContinueIsTheOnlyWayOn) {
    m_driver.Wait(1);
    EXPECT_FALSE(Shown().Find("close_button"));
    EXPECT_TRUE(IsMarked("persian_button"));

    Press("russian_button");
    // Held by reference so that the dialog's closing state can still be looked at after the tap.
    const engine::Ref<SelectLangDialog> dialog = Shown().Get<SelectLangDialog>();
    // Tapped without the pause in Press, so that the state is checked as soon as the flag is
    // stored.
    m_driver.Tap("continue_button");
    ASSERT_TRUE(m_driver.WaitUntil([] { return Profile().GetFlag("force_lang") == "_ru"; }));
    EXPECT_FALSE(dialog->m_onClose);
    WaitForBoard();
}

TEST_F(SelectLangDialogTest, AStoredLanguageThatIsNoneOfTheFiveGivesTheDefault) {
    // The stored text is not one of the known postfixes, so it must be dropped for Persian, with a
    // line in the log.
    Start({.flags = {{"force_lang", "/../../secret"}}});
    EXPECT_TRUE(IsPersian());
    EXPECT_TRUE(Logged("force_lang names no known language"));
}

}  // namespace
