#include "engine/text/TextLayout.h"

#include "engine/text/Typeface.h"
#include "engine/text/Unicode.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

/// Every character is one em wide.
class SquareFace : public platform::FontFace {
    bool HasGlyph(char32_t) const override { return true; }
    float Advance(char32_t) const override { return 1; }
    float Kerning(char32_t, char32_t) const override { return 0; }
    platform::GlyphBitmap Rasterize(char32_t, int, float) const override { return {}; }
};

class TextLayoutTest : public EngineTest {
protected:
    TextLayout LayOut(std::string_view text, Vec2 size) {
        return LayOutText(DecodeUtf8(text), m_typeface, m_settings, {Vec2(0), size});
    }

    /// What is shown, with "|" between the lines.
    std::string Lines(std::string_view text, Vec2 size) {
        const TextLayout layout = LayOut(text, size);
        std::string lines;
        for (std::size_t i = 0; i < layout.characters.size(); ++i) {
            // A change of pen height is the only sign of a new line, so line breaks that hold no
            // visible character leave no trace of their own.
            if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) lines += '|';
            lines += EncodeUtf8(layout.characters[i].character);
        }
        return lines;
    }

    SquareFace m_face;
    // The typeface reaches the face through this fixture; m_face is declared first and so is
    // destroyed last.
    Typeface m_typeface{{[this] { return &m_face; }}};
    // At size 10 each character is 10 units wide, so a width of 50 holds five. Equal sizes rule
    // out shrinking until a test lowers the minimum.
    TextSettings m_settings{.fontSize = 10, .minFontSize = 10, .wrap = true};
};

TEST_F(TextLayoutTest, WrapsAtTheRightPlaces) {
    // A space at a line's end may hang over the edge, a hyphen before a digit stays with its
    // number, and a word longer than a line is split. The zero-width character takes no room
    // although the face gives it one em. Words already in drawing order wrap from their right end.
    const std::pair<std::string, std::string> cases[] = {
        {"ab cd ef", "ab cd |ef"},
        {"abcde   ", "abcde   "},
        {"a\nb", "a|b"},
        {"ab cd\u00A0!", "ab |cd\u00A0!"},
        {"a bcdefgh", "a |bcdef|gh"},
        {"abc-def", "abc-|def"},
        {"abc -12", "abc |-12"},
        {"ab\u200Ccde\u200C", "ab\u200Ccde\u200C"},
        {"\uFEA9\uFEA9\uFEA9 \uFE8D\uFE8D\uFE8D", " \uFE8D\uFE8D\uFE8D|\uFEA9\uFEA9\uFEA9"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, {50, 0}), lines);
    // Narrower than any character, the box still gets one character per line, so the wrapping
    // always moves on.
    EXPECT_EQ(Lines("ab", {1, 0}), "a|b");

    // Now the layout does the shaping itself: the plain alef comes out in its drawn form, at the
    // right of the first line.
    m_settings.rightToLeft = true;
    EXPECT_EQ(Lines("ا ab cd ef", {50, 0}), " ab \uFE8D|cd ef");
}

TEST_F(TextLayoutTest, AlignsWithoutEndSpacesButMeasuresThem) {
    const Vec2 centered = LayOut("ab ", {100, 52}).characters[0].pen;
    // Only the 20 units of "ab" are centred: (100 - 20) / 2 = 40. The end space would otherwise
    // shift them to 35.
    EXPECT_FLOAT_EQ(centered.x, 40);
    m_settings.align = TextAlign::Right;
    m_settings.valign = VerticalAlign::Top;
    const Vec2 topRight = LayOut("ab ", {100, 52}).characters[0].pen;
    EXPECT_FLOAT_EQ(topRight.x, 80);
    // One line is 12 high, so centring leaves (52 - 12) / 2 = 20 above it. Heights grow upwards.
    EXPECT_FLOAT_EQ(topRight.y - centered.y, 20);

    const TextMeasures measures = MeasureText(U"ab cd \ne", m_typeface, m_settings, 30);
    // Six characters count here, the end space included. At width 30 the text breaks into "ab ",
    // "cd " and "e", three lines of 12.
    EXPECT_FLOAT_EQ(measures.unwrappedWidth, 60);
    EXPECT_FLOAT_EQ(measures.height, 36);
    EXPECT_EQ(measures.lineCount, 3);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordAndThenCuts) {
    m_settings.minFontSize = 5;
    // A zero size sets no limit, so nothing shrinks.
    EXPECT_EQ(LayOut("abcdef", {0, 0}).fontSize, 10);
    EXPECT_EQ(LayOut("abcdef", {42, 100}).fontSize, 7);
    // Two lines need 2.4 times the font size: 19.2 at size 8 fits into 20, but 21.6 at size 9 does
    // not.
    EXPECT_EQ(LayOut("a\nb", {100, 20}).fontSize, 8);
    // At the smallest size, 5, four characters fill the width of 20 and two lines the height of 12
    // exactly. The added "i" needs a third line.
    EXPECT_FALSE(LayOut("abcd efgh", {20, 12}).overflows);
    EXPECT_TRUE(LayOut("abcd efgh i", {20, 12}).overflows);

    m_settings.ellipsis = true;
    EXPECT_EQ(Lines("abcd efgh i", {20, 12}), "abcd |efg…");
    // Cut to fit, the text no longer sticks out.
    EXPECT_FALSE(LayOut("abcd efgh i", {20, 12}).overflows);
    m_settings.wrap = false;
    EXPECT_EQ(Lines("abcdef", {20, 12}), "abc…");
    EXPECT_FALSE(LayOut("abcdef", {20, 12}).overflows);
    // Not even one line's height: nothing can be cut to fit that.
    EXPECT_TRUE(LayOut("abcdef", {20, 3}).overflows);
}

TEST_F(TextLayoutTest, TheCaretFollowsTheReadingDirection) {
    const auto caretX = [&](std::string_view text, int index) {
        return std::lround(CaretRect(LayOut(text, {100, 20}), m_settings, {{0, 0}, {100, 20}}, index).Center().x);
    };
    EXPECT_EQ(caretX("", 0), 50);
    EXPECT_EQ(caretX("ab", 0), 40);
    EXPECT_EQ(caretX("ab", 2), 60);
    m_settings.rightToLeft = true;
    // Reading starts at the right edge of the centred text, so index 0 lies at 60 and the end at
    // 40.
    EXPECT_EQ(caretX("اد", 0), 60);
    EXPECT_EQ(caretX("اد", 2), 40);
}

}  // namespace
}  // namespace engine
