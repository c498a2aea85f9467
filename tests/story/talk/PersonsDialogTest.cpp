/*
 * Tests conversations on the map, from reading their phrases to clearing the stage. Write turns
 * phrase lines into a conversation, Begin starts it and waits for the typing, and taps then move
 * it along. What a tap does depends on its moment: it may be ignored, complete the text or move
 * on, so the waits between taps are part of each test. Results are read from the persons and
 * bubbles on stage.
 */
#include "story/talk/PersonsDialog.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"
#include "story/persons/PersonSettings.h"
#include "story/talk/ScenePresentation.h"
#include "tests/play/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Side = PersonPositionInDialog;

/// How a character that is still to be typed ends its colour tag.
constexpr const char* kUntyped = "00>";

// Any text will do for a phrase: 4 is "Tap to continue", and 19 takes more than a second to type.
class PersonsDialogTest : public GameTest {
protected:
    static MapBoard& Map() { return *App().m_mapBoard; }
    // Null means that no conversation is running, which the tests use to see that one has ended.
    static PersonsDialog* Talk() { return Map().m_activePersonsDialog.get(); }
    static engine::Object* OnStage(std::string_view path) { return Map().m_dialogsLayer->FindBelow(path); }
    // The person must be on stage, so check with OnStage first where it may have left.
    static PersonSettings& Person(std::string_view name) { return *OnStage(name)->Get<PersonSettings>(); }
    // A person counts as up when its moving root is within one unit of its resting place, so one
    // still sliding in or out does not.
    static bool IsUp(std::string_view name) {
        const engine::Vec2 at = OnStage(name)->Find("show_hide_root_obj")->LocalPosition();
        return glm::distance(at, Person(name).m_showHideObjInitialPos) < 1;
    }
    static engine::Object& Bubble(const std::string& side) { return *OnStage("dialog_bubble_" + side + "/root"); }
    // A closed bubble stays on stage, scaled down to nothing.
    static bool IsOpen(const std::string& side) { return Bubble(side).LocalScale().x > 0; }
    static const std::string& LeftText(std::string_view label = "bubble_text") {
        return Bubble("left").FindBelow(label)->Get<engine::Label>()->Text();
    }

    // The first phrase line directly follows the opening tag, so line numbers in error messages
    // count from there.
    static PersonsDialogInfo& Write(std::string_view phrases) {
        const std::string xml = fmt::format("<PersonsDialogInfo name=\"chat\">{}</PersonsDialogInfo>", phrases);
        return *engine::Resources().ParseTemplate(xml, "chat.xml")->Instantiate().Get<PersonsDialogInfo>();
    }

    /// Runs up to the moment when the typing starts.
    void Begin(std::string_view phrases) {
        Map().StartPersonsDialog(Write(phrases));
        m_driver.Wait(2);
    }

    void TapAndWait(double seconds) {
        m_driver.Tap(engine::Vec2(0, 100));
        m_driver.Wait(seconds);
    }

    // Five seconds let the typing finish, so that the single tap moves on. Without them it would
    // merely complete the text.
    void NextPhrase() {
        m_driver.Wait(5);
        TapAndWait(1);
    }
};

TEST_F(PersonsDialogTest, PhrasesAreReadOneALineAndMistakesAreReportedWhereTheyStand) {
    Start();
    const PersonsDialogInfo& info = Write(R"(
        7 Oskar_Venn RAGE hat center

        - clock left
        seven clock
        8 nobody
        9 clock giggle
        10)");
    // Names and emotions are read in any case, blank lines are skipped, and "-" gives text id -1.
    // Emotion defaults to neutral. Faulty lines are left out while the good ones stay.
    EXPECT_THAT(info.m_phrases, ElementsAre(DialogPhrase{7, Persons::OSKAR_VENN, PersonEmotion::RAGE, Side::CENTER,
                                                         SpecialAnimItems::HAT},
                                            DialogPhrase{-1, Persons::CLOCK, PersonEmotion::NEUTRAL, Side::LEFT}));
    EXPECT_THAT(m_driver.TakeErrors(), ElementsAre(HasSubstr("chat.xml:5:"), HasSubstr("chat.xml:6: unknown person"),
                                                   HasSubstr("chat.xml:7:"), HasSubstr("chat.xml:8:")));
}

TEST_F(PersonsDialogTest, OneTapCompletesTheTextAndTheNextMovesOnUntilTheStageIsCleared) {
    Start();
    Begin("19 mira_solden think \n 4 oskar_venn");
    // This tap comes just as the typing starts and must be ignored, so the text is still
    // incomplete 0.3 seconds later.
    TapAndWait(0.3);
    EXPECT_THAT(LeftText(), HasSubstr(kUntyped)) << "the first moment of a phrase takes no taps";
    EXPECT_EQ(LeftText("name_text"), "Mira Solden");
    EXPECT_EQ(Person("mira_solden").m_animator->CurrentState(), "THINK");

    TapAndWait(0.1);
    EXPECT_THAT(LeftText(), Not(HasSubstr(kUntyped)));
    EXPECT_TRUE(IsUp("mira_solden") && !IsUp("oskar_venn") && IsOpen("left") && !IsOpen("right"));

    // The text is complete, so this tap brings the second phrase: the first speaker and the left
    // bubble go, and the right side takes over.
    TapAndWait(1);
    EXPECT_TRUE(!IsUp("mira_solden") && IsUp("oskar_venn") && !IsOpen("left") && IsOpen("right"));

    // The talk ends with this tap, and the wait gives persons and bubbles time to leave the stage.
    TapAndWait(5);
    EXPECT_FALSE(Talk() || OnStage("mira_solden") || OnStage("oskar_venn") || OnStage("dialog_bubble_right"));
}

TEST_F(PersonsDialogTest, SidesAreDealtInOrderOfAppearanceUnlessAPhraseNamesOne) {
    Start();
    Begin("4 oskar_venn \n 4 teo_farnald \n 4 nora_kellig \n 4 mira_solden center");
    // All four have their sides already, though only the first has spoken.
    EXPECT_EQ(Person("oskar_venn").m_sideInDialog, Side::RIGHT);
    EXPECT_EQ(Person("teo_farnold").m_sideInDialog, Side::LEFT);
    EXPECT_EQ(Person("nora_kellig").m_sideInDialog, Side::RIGHT);
    EXPECT_EQ(Person("mira_solden").m_sideInDialog, Side::LEFT);
    EXPECT_GT(OnStage("oskar_venn")->WorldPosition().x, 0);
    // A negative scale mirrors the person on the right.
    EXPECT_LT(OnStage("oskar_venn")->LocalScale().x, 0);

    for (int i = 0; i < 3; ++i) NextPhrase();
    // The word center moves mira_solden to the middle for this phrase, while her dealt side stays
    // left.
    EXPECT_NEAR(OnStage("mira_solden")->WorldPosition().x, 0, 0.01);
    EXPECT_TRUE(IsOpen("right"));
}

TEST_F(PersonsDialogTest, APhraseWithoutTextKeepsThePersonAndTakesOneTap) {
    Start();
    Begin("4 mira_solden \n - mira_solden joy");
    NextPhrase();
    EXPECT_TRUE(IsUp("mira_solden") && !IsOpen("left"));
    EXPECT_EQ(Person("mira_solden").m_animator->CurrentState(), "JOY");
    // There is no text to complete, so the first tap already ends the conversation.
    TapAndWait(0.1);
    EXPECT_FALSE(Talk());
}

TEST_F(PersonsDialogTest, PersianIsDrawnWholeAtOnce) {
    Start({.flags = {{"force_lang", "_fa"}}});
    Begin("19 mira_solden");
    m_driver.Wait(0.3);
    EXPECT_NE(LeftText(), "");
    EXPECT_THAT(LeftText(), Not(HasSubstr(kUntyped)));
    // Nothing is left to type, yet a tap this early must still not end the conversation.
    TapAndWait(0.1);
    EXPECT_TRUE(Talk());
}

TEST_F(PersonsDialogTest, TheCircusParadeHoldsTheFirstPhraseAndThenItsPersonStillAppears) {
    Start();
    // The parade belongs to scene 2 of investigation 3, so both flags have to be set before Begin
    // starts the talk.
    Profile().SetFlag("active_investigation", "3");
    Profile().SetFlag("active_scene", "2");
    Begin("- mira_solden \n 4 mira_solden");
    // With the 2 seconds in Begin and the one after the tap, 14 seconds pass with the person still
    // away. The next 2.5 bring her in with the second phrase.
    m_driver.Wait(11);
    TapAndWait(1);
    EXPECT_FALSE(IsUp("mira_solden"));
    m_driver.Wait(2.5);
    EXPECT_TRUE(IsUp("mira_solden") && IsOpen("left"));
}

TEST_F(PersonsDialogTest, ATitleCardClearsTheStageUntilItIsTappedAwayOrRunsOut) {
    Start();
    Begin("4 mira_solden \n 4 scene_presentation \n 4 scene_presentation \n 4 mira_solden");
    m_driver.Wait(1);
    // The first tap ends phrase 0 and brings the card. The second follows 0.3 seconds later and
    // must not dismiss it.
    TapAndWait(0.3);
    TapAndWait(0.8);
    const engine::Ref<ScenePresentation> card = Map().m_scenePresentation;
    ASSERT_TRUE(card) << "the second tap came too early";
    EXPECT_FALSE(IsUp("mira_solden") || IsOpen("left"));
    EXPECT_FLOAT_EQ(card->GetObject().WorldRect().min.y, -engine::ScreenSize().y / 2);
    EXPECT_FLOAT_EQ(card->GetObject().Size().x, engine::ScreenSize().x);

    TapAndWait(0.2);
    // The map lets go of the card at once, while its object lives on for a moment and is gone by
    // the later check.
    EXPECT_FALSE(Map().m_scenePresentation);
    m_driver.Wait(5);
    EXPECT_FALSE(card);
    // Phrases count from 0, so this is the second card. No tap follows, and the last phrase
    // appearing shows that the card ran out by itself.
    EXPECT_EQ(Talk()->ActivePhraseId(), 2);
    m_driver.Wait(2);
    EXPECT_TRUE(IsUp("mira_solden") && IsOpen("left"));
}

TEST_F(PersonsDialogTest, AConversationWithoutPhrasesEndsByItself) {
    Start();
    Begin("");
    EXPECT_FALSE(Talk());
}

}  // namespace
