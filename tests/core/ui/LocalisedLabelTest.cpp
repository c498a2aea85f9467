/*
 * Runs the game with real text resources and checks how labels follow the language: wording, font,
 * size and alignment. Labels come from the text prefab through ShowText, after the game has been
 * started. One test switches languages on a live label and its clones, the other lays out wrapped
 * Persian to see where reading begins.
 */
#include "core/text/Language.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"
#include "tests/play/GameTest.h"

namespace {

class LocalisedLabelTest : public GameTest {
protected:
    // Puts the attributes into the prefab's include tag, so they override its defaults, and lets
    // one frame pass before handing out the label. Start must have run, as the frame comes from
    // the game's driver.
    engine::Label& ShowText(std::string_view attributes) {
        const std::string xml = fmt::format(R"(<Include template="prefabs/kit/text" {}/>)", attributes);
        engine::Object& object = engine::Resources().ParseTemplate(xml, "test.xml")->Instantiate();
        m_driver.Frame();
        return *object.Get<engine::Label>();
    }
};

TEST_F(LocalisedLabelTest, FollowsTheLanguageEvenWhenHiddenOrCloned) {
    Start();
    engine::Label& label =
        ShowText(R"(textId="823" toUpper="true" fontSize="40" persianFontSize="30" wrap="true" align="left")");
    EXPECT_EQ(label.Text(), "LANGUAGE");
    label.GetObject().SetActive(false);

    // The second round goes from Russian back to Persian, so settings lost or altered by the first
    // switch would show.
    for (int round = 0; round < 2; ++round) {
        App().GameLangWasChanged("_fa");
        EXPECT_EQ(label.Text(), ShapePersian("زبان"));
        EXPECT_EQ(std::tuple(label.Font(), label.FontSize(), label.Align()),
                  std::tuple("arabic", 30, engine::TextAlign::Right));
        // Cloned while hidden and in Persian, the copy must still know its basic size 40 and left
        // alignment, not just the 30 and right it shows now.
        engine::Label* clone = label.GetObject().Clone(nullptr).Get<engine::Label>();

        App().GameLangWasChanged("_ru");
        for (const engine::Label* each : {&label, clone}) {
            EXPECT_EQ(each->Text(), "ЯЗЫК");
            EXPECT_EQ(std::tuple(each->Font(), each->FontSize(), each->Align()),
                      std::tuple("sans", 40, engine::TextAlign::Left));
        }
    }
}

TEST_F(LocalisedLabelTest, WrappedPersianBeginsAtTheTopRight) {
    Start({.flags = {{"force_lang", "_fa"}}});
    const engine::Label& label = ShowText(R"(textId="822" wrap="true" size="300 600")");
    const std::u32string shown = engine::DecodeUtf8(label.Text());
    // Equal font sizes keep the layout from shrinking the text to fit, so it has to wrap.
    const auto layout =
        engine::LayOutText(shown, engine::Fonts().GetTypeface(label.Font(), false),
                           {.fontSize = 38, .minFontSize = 38, .wrap = true}, label.GetObject().LocalRect());

    const auto heightOf = [&](std::size_t index) {
        return std::ranges::find(layout.characters, static_cast<int>(index), &engine::PlacedCharacter::source)->pen.y;
    };
    // Shaped Persian is stored in display order, so reading starts at the string's last character;
    // y grows upwards, so that one must be higher.
    EXPECT_GT(heightOf(shown.size() - 1), heightOf(0));
}

}  // namespace
