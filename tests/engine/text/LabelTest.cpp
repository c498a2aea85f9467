/*
 * Checks labels from the outside: tests build one from markup, run frames, and read back measures,
 * vertices, texture batches or logged errors. Text goes through measuring and layout into four
 * vertices per glyph and layer, whose texture coordinates point into a glyph atlas shared through
 * Fonts(). Measures are expected without a frame, while anything drawn is known only after one.
 * The later tests turn to the fonts themselves: their coverage, kerning and replacement when one
 * cannot be read.
 */
#include "engine/text/Label.h"

#include <gmock/gmock.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/Unicode.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class LabelTest : public EngineTest {
protected:
    Label& BuildLabel(std::string_view fields) { return *Build(fmt::format("<Label {}/>", fields)).Get<Label>(); }

    // Runs a frame first, so the vertices reflect every change made since the last one; each call
    // therefore also advances the engine by a frame.
    std::vector<platform::Vertex> Drawn() {
        Frame();
        return m_engine->LastDrawList().vertices;
    }
};

TEST_F(LabelTest, MeasuresAreCurrentWhileHidden) {
    Label& label = BuildLabel(R"(active="false" wrap="true" size="200 50" text="Clue")");
    const float width = label.PreferredWidth();
    label.SetFontSize(80);
    EXPECT_FLOAT_EQ(label.PreferredWidth(), width * 2);
    label.SetText("Clue Clue");
    EXPECT_EQ(label.LineCount(), 2);
    // The box becomes exactly as wide as the unwrapped text, so a strict comparison or a rounding
    // loss in the wrapping would show up here as a second line.
    label.GetObject().SetSize({label.PreferredWidth(), 50});
    EXPECT_EQ(label.LineCount(), 1);

    // Neither the tags nor the zero-width character may add width. The font size is still 80, so
    // the result is again twice the first width.
    label.SetText("<color=#FF0000FF>Cl</color>u\u200Ce");
    EXPECT_FLOAT_EQ(label.PreferredWidth(), width * 2);
    // Taken literally, the tags are measured as ordinary characters, which makes the text far
    // wider.
    label.SetLiteral(true);
    EXPECT_GT(label.PreferredWidth(), width * 4);
}

TEST_F(LabelTest, TagsRecolourInPlaceAndOutlinesLieUnderAllFills) {
    Label& label = BuildLabel(R"(text="AB" outline="3" outlineColor="#0000ff" shadow="0 -4" shadowColor="#00ff00")");
    Frame();
    std::vector<platform::Vertex> expected = Drawn();
    // Two letters in three layers of four corners make 24. Vertices 0 to 7 are the green shadows,
    // 8 to 15 the blue outlines and 16 to 23 the white fills, so no letter's outline can cover its
    // neighbour's fill.
    ASSERT_EQ(expected.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(expected[i].r, i >= 16 ? 255 : 0) << i;
        EXPECT_EQ(expected[i].b, i >= 8 ? 255 : 0) << i;
    }

    label.SetText("A<color=#FF0000FF>B</color>");
    // Vertices 20 to 23 are the fill of B. The tag may change only these; its outline and shadow
    // keep their colours and places.
    for (int i = 20; i < 24; ++i) expected[i].g = expected[i].b = 0;
    EXPECT_EQ(Drawn(), expected);
    // With alpha zero, B loses its shadow and outline along with its fill, which leaves the 12
    // vertices of A.
    label.SetText("A<color=#FF000000>B</color>");
    EXPECT_EQ(Drawn().size(), 12u);
}

TEST_F(LabelTest, GlyphsAreKeptWhileScalingAndSharpenedAtRest) {
    Object& object = BuildLabel(R"(text="A" scale="0.1")").GetObject();
    const auto drawnGlyph = [&] {
        const platform::Vertex corner = Drawn().at(0);
        return Vec2(corner.u, corner.v);
    };
    // Texture coordinates tell which rasterized glyph is in use: they stay equal as long as the
    // same atlas entry is drawn.
    const Vec2 first = drawnGlyph();
    for (int percent = 20; percent <= 120; percent += 10) {
        object.SetLocalScale(percent / 100.0f);
        EXPECT_EQ(drawnGlyph(), first);
    }
    // This is the first frame in which the scale has not changed since the one before, and only
    // now is the glyph replaced by one made for the new size.
    EXPECT_NE(drawnGlyph(), first);
}

TEST_F(LabelTest, ABentLabelKeepsItsMiddleAndTurnsItsEndsAlongTheArc) {
    // For each of the five letters: how far down its middle lies, and how far down its right side lies from its left.
    const auto letters = [&](int bend) {
        Label& label = BuildLabel(fmt::format(R"(text="HHHHH" size="600 100" fontSize="60" bend="{}")", bend));
        const std::vector<platform::Vertex> drawn = Drawn();
        // Without this the next call would find the old label's letters in the draw list too.
        label.GetObject().DestroyNow();
        std::vector<std::pair<float, float>> found;
        for (std::size_t quad = 0; quad + 3 < drawn.size(); quad += 4) {
            const auto& [topLeft, topRight, bottomRight, bottomLeft] =
                std::tie(drawn[quad], drawn[quad + 1], drawn[quad + 2], drawn[quad + 3]);
            // The second value adds the drop along the top edge to that along the bottom edge. It
            // is zero for an upright letter and positive when the right side hangs lower.
            found.emplace_back((topLeft.y + bottomRight.y) / 2, topRight.y - topLeft.y + bottomRight.y - bottomLeft.y);
        }
        return found;
    };
    const auto flat = letters(0);
    ASSERT_EQ(flat.size(), 5u);
    for (const auto& [middle, slope] : flat) {
        EXPECT_FLOAT_EQ(middle, flat[2].first);
        EXPECT_FLOAT_EQ(slope, 0);
    }
    for (const int bend : {300, -300}) {
        const auto bent = letters(bend);
        // Flipping the sign lets the same expectations serve a bend in either direction.
        const float down = bend > 0 ? 1 : -1;
        EXPECT_NEAR(bent[2].first, flat[2].first, 2) << bend;
        EXPECT_NEAR(bent[2].second, 0, 0.5f) << bend;
        // On an arc the drop grows towards the ends: the step from the second letter to the first
        // exceeds the step from the middle to the second. A straight slant would make them equal.
        EXPECT_GT((bent[0].first - bent[1].first) * down, (bent[1].first - bent[2].first) * down) << bend;
        EXPECT_GT((bent[1].first - bent[2].first) * down, 0) << bend;
        EXPECT_LT(bent[0].second * down, -5) << bend;
        EXPECT_GT(bent[4].second * down, 5) << bend;
        EXPECT_NEAR(bent[0].first, bent[4].first, 2) << bend;
    }
}

TEST_F(LabelTest, AFullAtlasLeavesTheFrameWhole) {
    BuildLabel(R"(text="A")");
    Frame();
    // Fetched before the large label is drawn, because filling the atlas replaces its texture.
    const auto oldTexture = Fonts().Atlas().Texture();
    // Shrinking is turned off so that the glyphs really take the space of their full size.
    BuildLabel(R"(fontSize="176" outline="9" text="ABCDEFGHIJKLMNOPQRSTUVWXYZБГДЖЗИЛПФЦЧШЩЮЯ" shrink="false")");
    Frame();
    const auto& batches = m_engine->LastDrawList().batches;
    ASSERT_EQ(batches.size(), 2u);
    // The small label was already drawn from the old texture in this frame, so that texture must
    // stay usable until the frame ends. One frame later both labels share the new one and a single
    // batch.
    EXPECT_EQ(batches[0].texture, oldTexture);
    EXPECT_EQ(batches[1].texture, Fonts().Atlas().Texture());
    Frame();
    EXPECT_EQ(m_engine->LastDrawList().batches.size(), 1u);
}

TEST_F(LabelTest, TheFacesCoverEveryLanguage) {
    // Shaped first, since the fonts must hold the joined forms that get drawn and not just the
    // plain letters.
    const std::string persian = ShapeRightToLeft("آپچژگکی لا هٔ أؤئء ۱۲۳؟،؛٪");
    for (const char32_t character : DecodeUtf8("ßÄœÉЁя№«»„“’…—×\u202F\n" + persian)) {
        EXPECT_TRUE(Fonts().CanDraw(character)) << EncodeUtf8(character);
    }
    // A character outside the supported languages shows that CanDraw can also refuse.
    EXPECT_FALSE(Fonts().CanDraw(U'漢'));
}

TEST_F(LabelTest, PairsAreKerned) {
    for (const char* font : {"slab", "sans"}) {
        Typeface& typeface = Fonts().GetTypeface(font, false);
        // The tolerances keep both kerned pairs strictly below zero: A and V, for one, must lie
        // between -0.14 and -0.02.
        EXPECT_NEAR(typeface.Kerning(U'A', U'V'), -0.08f, 0.06f) << font;
        EXPECT_NEAR(typeface.Kerning(U'Г', U'о'), -0.12f, 0.11f) << font;
        EXPECT_NEAR(typeface.Kerning(U'H', U'H'), 0, 0.01f) << font;
    }
}

TEST_F(LabelTest, ABrokenFontIsReportedOnceAndAnotherStandsIn) {
    AddResource("Fonts/slab.ttf", "no font");
    BuildLabel(R"(text="AB")");
    BuildLabel(R"(text="C" style="bold")");
    EXPECT_EQ(Drawn().size(), 12u);
    // Two labels, one of them bold, must still leave exactly one error in the log.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Fonts/slab.ttf")));
}

}  // namespace
}  // namespace engine
