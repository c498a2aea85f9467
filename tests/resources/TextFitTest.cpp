/*
 * Looks for text that does not fit, in every language: captions on the map, in dialogs and in
 * prefabs, story lines in their speech bubble, and labels on the card table. CheckScreen measures
 * whatever is showing, while Check measures prefabs built on a stage outside the scene, whose
 * components have to be run by hand. Both return how many labels they measured, and the tests
 * demand a minimum, so that a run which reached nothing cannot pass.
 */
#include <fmt/format.h>

#include <cctype>
#include <map>
#include <sstream>

#include "core/dialog/Dialog.h"
#include "core/text/Language.h"
#include "core/text/RichText.h"
#include "core/ui/IranFontChanger.h"
#include "core/ui/StringGetter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "story/talk/DialogBubbleHelper.h"
#include "tests/play/GameTest.h"
#include "tests/table/TableTest.h"

namespace {

/// Checks every label on screen, whoever filled it, and counts them.
int CheckScreen(std::string_view where) {
    int labels = 0;
    for (const engine::Label* label : engine::Scene().FindAll<engine::Label>(engine::Among::Active)) {
        // A label with no text or a fully transparent colour shows nothing, so it is neither
        // measured nor counted.
        if (label->Text().empty() || label->GetColor().a == 0) continue;
        ++labels;
        EXPECT_FALSE(label->Overflows()) << fmt::format("{}: {} \"{}\"", where, label->GetObject().Path(),
                                                        label->Text());
    }
    return labels;
}

// The flag that the language choice saves, so the game starts in that language without asking.
std::map<std::string, std::string> InLanguage(std::string_view language) {
    return {{std::string(Language::kChoiceFlag), std::string(language)}};
}

/// Every caption that a template fills from a text id, in every language, fits its label once the label has shrunk
/// its text as far as it may: on the map as it stands, and in every dialog and book page.
class TextFitTest : public GameTest, public testing::WithParamInterface<std::string_view> {
protected:
    int Check(const engine::Object& root, std::string_view where) {
        int captions = 0;
        // Goes by the text getters rather than the labels, so text that is typed into a template
        // and not looked up by id is passed over.
        for (const StringGetter* getter : root.GetAllBelow<StringGetter>()) {
            const auto* label = getter->GetObject().Get<engine::Label>();
            // A getter may sit on an object without a label, or have found no text.
            if (!label || label->Text().empty()) continue;
            ++captions;
            EXPECT_FALSE(label->Overflows())
                << fmt::format("{} {}: text {} \"{}\"", where, getter->GetObject().Path(), getter->Id(), label->Text());
        }
        return captions;
    }
};

TEST_P(TextFitTest, EveryCaptionFitsItsLabel) {
    Start({.flags = InLanguage(GetParam())});
    // Outside the scene the templates' components never start, so a dialog cannot open itself or ask for its owner.
    const std::unique_ptr<engine::Object> stage = engine::Object::CreateOutside("text_fit_stage");

    int captions = CheckScreen("map");
    for (const char* dialog :
         {"store_dialog", "buy_hearts_dialog", "level_start_dialog", "select_lang_dialog", "investigation_book_dialog",
          "roulette_dialog", "rate_dialog", "more_games_dialog", "no_internet_dialog", "not_enoght_stars_dialog",
          "exit_to_map_dialog", "interstitial_ad_reward_dialog", "end_chapter_dialog"}) {
        // These dialogs are opened in the running game, so the check sees what their own code
        // fills in as well.
        App().CreateDialog(dialog);
        m_driver.Wait(1.5);
        captions += CheckScreen(dialog);
        // Clears the screen before the next dialog; otherwise its labels would be checked and
        // counted again under the wrong name.
        App().KillAllDialogs();
        m_driver.Wait(0.5);
    }
    for (const char* folder : {"prefabs/dialogs/", "prefabs/investigations/", "prefabs/kit/"}) {
        for (const std::string& file : engine::Resources().ListFiles(folder)) {
            if (!file.ends_with(".xml") || file[file.rfind('/') + 1] == '_') continue;
            // Resources go by their path without the extension, and the stage as parent keeps the
            // instance out of the scene.
            engine::Object& instance = engine::Instantiate(file.substr(0, file.rfind('.')), stage.get());
            for (StringGetter* getter : instance.GetAllBelow<StringGetter>()) {
                // Nothing starts these components outside the scene, so the text has to be fetched
                // here.
                getter->OnCreate();
                getter->LoadText();
            }
            // The font decides how wide the text runs, so it has to be changed before anything is
            // measured.
            for (IranFontChanger* changer : instance.GetAllBelow<IranFontChanger>()) changer->TryChangeFontIfNeed();
            captions += Check(instance, file);
        }
    }
    EXPECT_GT(captions, 250) << "the templates were not reached";
}

// A speech bubble grows with its text; every line of the story has to leave it within the screen, below the top
// edge with the speaker's name plate above it.
TEST_P(TextFitTest, EveryLineOfTheStoryFitsItsSpeechBubble) {
    Start({.flags = InLanguage(GetParam())});
    // One bubble serves all the lines; Prepare refills it for each.
    DialogBubbleHelper* const bubble = DialogBubbleHelper::Create(DialogBubbleHelper::Side::Left, nullptr);
    ASSERT_TRUE(bubble);
    // The text's parent is the part that grows with the text, so its rectangle gives the bubble's
    // real height.
    const engine::Object& body = *bubble->m_bubbleText->GetObject().Parent();
    // The screen is 1080 units high with its origin in the centre, so the top edge lies at 540.
    constexpr float kScreenTop = 540;
    constexpr float kNamePlate = 100;

    std::vector<int> ids;
    for (int investigation = 1; investigation <= 6; ++investigation) {
        // The parameter is the language's postfix, as in "investigation-1_de.txt".
        const std::string file = fmt::format("Data/text/investigation-{}{}.txt", investigation, GetParam());
        // A file that cannot be read counts as empty; the number of ids checked below catches the
        // loss.
        std::istringstream content(engine::Resources().ReadFile(file).value_or(""));
        for (std::string line; std::getline(content, line);) {
            // Lines that carry a text begin with its id, and stoi stops at the first character
            // that is not a digit. The cast matters because isdigit is undefined for the negative
            // values that bytes of UTF-8 can have as plain char.
            if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) ids.push_back(std::stoi(line));
        }
    }
    EXPECT_GT(ids.size(), 1000U);

    float tallest = 0;
    for (const int id : ids) {
        // The highlight markers are not shown to the player, so they must not add to the width.
        bubble->Prepare("Name", WithoutHighlightMarkers(App().GetMultilineText(id, *bubble->m_bubbleText)), false);
        // Read with no frame in between, so it relies on Prepare laying the bubble out at once.
        const float top = body.WorldRect().max.y;
        tallest = std::max(tallest, body.Size().y);
        // The bubble may reach up to 440, since 440 + 100 = 540.
        EXPECT_LE(top + kNamePlate, kScreenTop) << fmt::format("text {} makes a bubble {} high", id, body.Size().y);
    }
    // Goes into the test report for information; nothing is compared with it.
    RecordProperty("tallest_bubble", static_cast<int>(tallest));
}

// Drops the leading underscore, so "_de" names the test "de".
const auto kLanguageName = [](const auto& language) { return std::string(language.param.substr(1)); };
INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, testing::ValuesIn(Language::kAll), kLanguageName);

/// The card table with every kind of obstacle, its boosters, and the dialogs that end a level.
class TableTextFitTest : public TableTest, public testing::WithParamInterface<std::string_view> {
protected:
    // Waits until the dialog exists and has finished its opening, when its labels have their final
    // place. It returns void because ASSERT_TRUE can be used in no other kind of function.
    void WaitForDialog(DialogTypes type) {
        ASSERT_TRUE(m_driver.WaitUntil([type] { return App().GetDialog(type) && !App().GetDialog(type)->m_onShow; }));
        m_driver.Wait(2);
    }
};

TEST_P(TableTextFitTest, EveryCaptionFitsItsLabel) {
    std::map<std::string, std::string> flags = InLanguage(GetParam());
    flags.emplace("linear_level_stars_mode", "5");
    Start({.attributes = R"(coins="12345")", .flags = flags});
    int labels = 0;
    StartLevel({{"7_clubs"}}, 3);
    TapDeck();
    Settle(1);
    SetOpenCard("8_hearts");
    // The seven goes on the eight, and as it is the level's one card, this wins.
    TapCard("7_clubs");
    WaitForDialog(DialogTypes::WIN_DIALOG);
    labels += CheckScreen("win dialog");
    // Starts the game again from its save, so the win dialog is gone before the next level is
    // dealt.
    Restart();

    StartLevel({{"7_clubs"}}, 1);
    RunOutOfMoves();
    WaitForDialog(DialogTypes::LOSE_DIALOG);
    labels += CheckScreen("lose dialog");
    Restart();

    for (const char* fixture : {"wide", "key_lock", "safe_suit", "add_cards"}) {
        StartFixture(fixture);
        Settle(2);
        labels += CheckScreen(fixture);
    }
    // The sum over both dialogs and all the fixtures, so it shows that screens were reached, not
    // which ones.
    EXPECT_GT(labels, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, TableTextFitTest, testing::ValuesIn(Language::kAll), kLanguageName);

}  // namespace
