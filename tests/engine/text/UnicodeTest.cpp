/*
 * Checks decoding, encoding, upper case and character classes on several scripts, then the parser
 * that strips colour tags. ParseRichText returns the characters and, in step with them, one
 * optional colour each.
 */
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

#include "engine/text/RichText.h"

namespace engine {
namespace {

TEST(Unicode, CharactersAreCodePointsAndBadBytesAreReplaced) {
    EXPECT_EQ(CountCharacters("aЯپ€😀"), 5);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aЯپ€😀")), "aЯپ€😀");
    // The first bad byte can never occur in UTF-8; the last one starts a character that the text
    // cuts off. Each becomes one replacement character.
    EXPECT_EQ(DecodeUtf8("a\xFFz\xD0"), U"a\uFFFDz\uFFFD");
    EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\uFFFD");
}

TEST(Unicode, CaseAndClassesCoverEveryLanguage) {
    // One letter may become two, so upper case can be longer than its source.
    EXPECT_EQ(ToUpper("Straße, été, ёж, پل 1"), "STRASSE, ÉTÉ, ЁЖ, پل 1");
    EXPECT_TRUE(std::ranges::all_of(std::u32string_view(U"aÉяپ7۷"), IsLetterOrDigit));
    EXPECT_TRUE(std::ranges::none_of(std::u32string_view(U" _-؟€\u200C😀"), IsLetterOrDigit));
}

TEST(RichText, TagsNestAndWhatIsNoTagStays) {
    // Closing a colour brings back the enclosing one, and a surplus closing tag disappears without
    // effect.
    const RichText rich = ParseRichText("a<color=#FF0000>б<color=#0000FF80>c</color>d</color></color>e");
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(rich.characters, U"aбcde");
    EXPECT_EQ(rich.colors, (std::vector<std::optional<Color>>{{}, red, Color::FromBytes(0, 0, 255, 128), red, {}}));

    for (const char* text : {"1 < 2", "<cp>", "<color=#12>", "<color=#GG0000>", "<color=#FF0000", "<<"}) {
        EXPECT_EQ(ParseRichText(text).characters, DecodeUtf8(text));
    }
}

}  // namespace
}  // namespace engine
