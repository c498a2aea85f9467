#include "core/text/GameTextManager.h"

#include <gmock/gmock.h>

#include "core/text/Language.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameTextManagerTest : public EngineTest {
protected:
    ~GameTextManagerTest() override { per_run::ResetAll(); }

    /// Reads `first` and `second` as the first two files of a language whose other files hold no texts.
    GameTextManager Read(std::string_view postfix, std::string_view first, std::string_view second = "//") {
        Globals::gCurrentLangPostfix = postfix;
        for (int i = 1; i <= 6; ++i) {
            m_platform.SetResource(fmt::format("Data/text/investigation-{}{}.txt", i, postfix),
                                   i == 1 ? second : std::string_view("//"));
        }
        AddResource(fmt::format("Data/text/gametexts{}.txt", postfix), first);

        const auto outer = engine::SetLogSink([this](auto, std::string_view line) { m_complaints.emplace_back(line); });
        GameTextManager texts;
        engine::SetLogSink(outer);
        return texts;
    }

    /// A wrapping label that is just wide enough for `line`.
    engine::Label& LabelFor(std::string_view line) {
        engine::Object& object = Build(R"(<Label font="arabic" wrap="true"/>)");
        engine::Label& label = *object.Get<engine::Label>();
        label.SetText(ShapePersian(line));
        object.SetSize({label.PreferredWidth() + 4, 400});
        label.SetText("own text");
        return label;
    }

    std::vector<std::string> m_complaints;
};

TEST_F(GameTextManagerTest, ReadsEntriesAndSkipsEverythingElse) {
    const auto texts = Read("_en", "12 Hello\\nworld \r\n\r\n1 a // b\n2 a --/ b\n 3 indented\n4\n5 \r6  two  ");

    EXPECT_EQ(texts.GetGameText(12, true), "Hello\nworld");
    EXPECT_EQ(texts.GetGameText(5, true), "");
    EXPECT_EQ(texts.GetGameText(6, true), " two ");
    for (const int id : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(texts.GetGameText(id, true), "no text");
        EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("Text not found! TextId {}", id)));
    }
    EXPECT_THAT(m_complaints, ElementsAre());
}

TEST_F(GameTextManagerTest, TheLaterOfTwoEntriesWins) {
    EXPECT_EQ(Read("_en", "20 first", "20 second").GetGameText(20, true), "second");
    EXPECT_THAT(m_complaints, ElementsAre(HasSubstr("Dublicate textId 20")));
}

TEST_F(GameTextManagerTest, BadFilesAreReportedAndTheRestIsKept) {
    const struct {
        const char* file;
        const char* complaint;
        int id;
        const char* text;
    } cases[] = {{"7x odd", "Wrong string in gametext", 0, "odd"},
                 {"99999999999999999999 huge", "Wrong string in gametext", 0, "huge"},
                 {"7 cut \xD0", "not valid UTF-8", 7, "cut \uFFFD"},
                 {"\r\n\n", "File not found or can't read!", 1, "sound"}};
    for (const auto& [file, complaint, id, text] : cases) {
        m_complaints.clear();
        EXPECT_EQ(Read("_en", file, "1 sound").GetGameText(id, true), text);
        EXPECT_THAT(m_complaints, ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(GameTextManagerTest, PersianIsShapedAroundItsHighlights) {
    EXPECT_EQ(Read("_fa", "1 <cp>با</cp> تو").GetGameText(1, true), "\uFEEE\uFE97 <cp>\uFE8E\uFE91</cp>");
}

TEST_F(GameTextManagerTest, NonJoinersPartLettersBeforeTheyAreRemoved) {
    const std::string file = "1 ب\u200Cب";
    const std::string apart = "\uFE8F\uFE8F";
    const auto persian = Read("_fa", file);
    EXPECT_EQ(persian.GetGameText(1, false), "بب");
    EXPECT_EQ(persian.GetGameText(1, true), apart);
    EXPECT_EQ(persian.GetMultilineText(1, 30), apart);
    EXPECT_EQ(persian.GetMultilineText(1, LabelFor("یک سطر بلند")), apart);

    EXPECT_EQ(Read("_en", file).GetGameText(1, true), "ب\u200Cب");
}

TEST_F(GameTextManagerTest, CountedWrappingBreaksPersianAtSpacesOnly) {
    const std::string file = "1 با تو آمدیم به خانه\n2 کارآگاهان";
    const auto persian = Read("_fa", file);
    EXPECT_EQ(persian.GetMultilineText(1, 5), ShapePersian("با تو \nآمدیم \nبه خانه"));
    EXPECT_EQ(persian.GetMultilineText(2, 5), ShapePersian("کارآگاهان"));

    EXPECT_EQ(Read("_en", file).GetMultilineText(1, 5), "با تو آمدیم به خانه");
}

TEST_F(GameTextManagerTest, MeasuredWrappingCountsOnlyWhatIsSeen) {
    const auto texts = Read("_fa", "1 <cp>فانوس</cp> دریایی روشن شد\n2 با تو\\nبه ما\n3 کارآگاهان");
    engine::Label& label = LabelFor("فانوس دریایی");

    EXPECT_EQ(texts.GetMultilineText(1, label), ShapePersian("<cp>فانوس</cp> دریایی\nروشن شد"));
    EXPECT_EQ(texts.GetMultilineText(2, label), ShapePersian("با تو\nبه ما"));
    EXPECT_EQ(label.Text(), "own text");
    EXPECT_THAT(texts.GetMultilineText(3, LabelFor("کار")), HasSubstr("\n"));
}

}  // namespace
