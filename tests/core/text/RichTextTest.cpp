#include "core/text/RichText.h"

#include <gmock/gmock.h>

#include "engine/text/RichText.h"

namespace {

using namespace CommonFunctions;

constexpr engine::Color kInk = engine::Color::FromBytes(22, 32, 46);

TEST(HighlightTest, MarkersBecomeColorTags) {
    EXPECT_EQ(BuildTextWithColorTags("a<cp>b</cp>", {}), "a<color=#2184E1FF>b</color>");
    EXPECT_EQ(BuildTextWithColorTags("a", {1, 0, 0}), "a");
    EXPECT_EQ(BuildTextWithColorTags("a<cp>b</cp>", kInk), "<color=#16202EFF>a<color=#2184E1FF>b</color></color>");
}

TEST(HighlightTest, EachCharacterGetsItsColorAndStrayMarksDoNoHarm) {
    const engine::Color blue = GetColorByTag("cp");
    const std::vector<ColoredCharacter> expected = {
        {U'я', kInk}, {U'y', blue}, {U'z', blue}, {U'<', kInk}, {U'c', kInk}};
    EXPECT_EQ(BuildTextListWithColors("</cp>я<cp><cp>y</cp>z</cp><c", kInk), expected);
}

TEST(TypewriterTest, FadesOverTenCharactersAndKeepsTheRestInPlace) {
    // 32 characters with the markers, so an eighth shows five.
    const std::string text = "<cp>Маяк</cp> зажгли в девять ч.";
    const auto characters = BuildTextListWithColors(text, kInk);
    const auto typed = engine::ParseRichText(BuildStringByDrawTextProcents(text, 0.125f, kInk, characters));

    ASSERT_EQ(typed.characters, U"Маяк зажгли в девять ч.");
    EXPECT_EQ(typed.colors[0], GetColorByTag("cp"));
    for (int i = 0; i < std::ssize(typed.colors); ++i) {
        EXPECT_NEAR(typed.colors[i]->a, std::clamp(1 - (i - 4) * 0.1, 0.0, 1.0), 0.005) << i;
    }
    EXPECT_EQ(BuildStringByDrawTextProcents(text, 1, kInk, characters), BuildTextWithColorTags(text, kInk));
}

}  // namespace
