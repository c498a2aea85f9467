/*
 * Checks text built from single letters, rows bent round a circle, prize badges and picture sets
 * read from a prefab. The first three need the App of a started game and share a fixture that
 * starts it, while the picture set test runs on the engine fixture with a resource of its own.
 * Expected places are worked out from measured widths or from the geometry of the circle.
 */
#include "core/text/Language.h"
#include "core/ui/StringIntPair.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "tests/play/GameTest.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Label;
using engine::Object;
using engine::Vec2;

class WidgetsTest : public GameTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(WidgetsTest, LettersStandSideBySideAroundTheCentre) {
    const Object& header = App().CreateTextBySymbols("iW Ж!");
    const std::vector<Label*> labels = header.GetAllBelow<Label>();
    // Letters are counted by character and not by byte: "Ж" takes two bytes in UTF-8 but gets one
    // label. The space has a label too.
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[3]->Text(), "Ж");
    // The edge starts at the left side of the first letter and moves on by each width, so every
    // centre must lie half a width beyond it.
    float edge = labels[0]->GetObject().WorldPosition().x - labels[0]->PreferredWidth() / 2;
    const float left = edge;
    for (const Label* label : labels) {
        EXPECT_GT(label->PreferredWidth(), 10) << label->Text();
        EXPECT_NEAR(label->GetObject().WorldPosition().x, edge + label->PreferredWidth() / 2, 0.01f);
        edge += label->PreferredWidth();
    }
    // The right end mirrors the left one, which puts the middle of the row at zero.
    EXPECT_NEAR(edge, -left, 0.01f);

    const Object& letter = *App().CreateTextBySymbols("W").Children()[0];
    // The second label of the first text is also a "W", so its width serves as the measure here.
    EXPECT_FLOAT_EQ(letter.LocalPosition().x, -labels[1]->PreferredWidth() / 4);
    letter.Get<engine::Animator>()->SetTrigger("show");
    m_driver.Wait(2);
    EXPECT_EQ(letter.Children()[0]->LocalScale(), Vec2(1));

    EXPECT_TRUE(App().CreateTextBySymbols("").Children().empty());
    Globals::gCurrentLangPostfix = Language::kPersian;
    // Persian letters join and change shape with their neighbours, so the word must stay in one
    // piece.
    EXPECT_EQ(App().CreateTextBySymbols("آفرین").Children().size(), 1u);
}

TEST_F(WidgetsTest, ARowBendsAwayFromItsNearestLetter) {
    // A quarter of the way round a circle of radius 100: 2 * pi * 100 / 4.
    constexpr float kQuarterCircle = 157.08f;
    Object& row = Object::Create("row");
    for (const float x : {-1, 0, 1, 2}) Object::Create("letter", &row).SetLocalX(x * kQuarterCircle);
    App().SetObjectsOnCircleArc(row, {0, -100});
    // The letter at 0 touches the circle and stays. The one at two quarters goes half way round,
    // to the point opposite, 200 below.
    const Vec2 expected[] = {{-100, -100}, {0, 0}, {100, -100}, {0, -200}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(row.Children()[i]->WorldPosition(), expected[i]), 0.01f) << i;

    // The centre now lies on the second letter itself, so the radius is 0.
    App().SetObjectsOnCircleArc(row, {0, 0});
    EXPECT_NEAR(row.Children()[0]->WorldPosition().x, -100, 0.01f) << "a circle without a radius bends nothing";
}

TEST_F(WidgetsTest, PrizeIconsShowTheirCountOrTheirTime) {
    // The units are taken from the game's own texts, so the expected labels follow the current
    // language.
    const std::string hours = App().GetGameText(13);
    const std::string minutes = App().GetGameText(14);
    // Long heart counts are seconds of unlimited play: 5400 is 1 hour 30 minutes, and 300 is
    // padded to "05". A count of 50 is shown as a plain number.
    const struct {
        std::string name;
        int count;
        std::string label;
    } prizes[] = {{"heart", 7200, "2" + hours},
                  {"heart", 5400, "1" + hours + "30" + minutes},
                  {"heart", 300, "05" + minutes},
                  {"heart", 50, "50"},
                  {"coins", 12500, "12 500"},
                  {"rocket", 1, "1"},
                  {"comboshield", 2, "2"},
                  {"undo", 3, "3"},
                  {"joker", 4, "4"},
                  {"joker_start", 2, "2"},
                  {"buy_5_cards", 4, "4"}};
    for (const auto& [name, count, label] : prizes) {
        const Object& badge = App().CreatePrizeIcon(name, count);
        EXPECT_EQ(badge.Name(), "boosters_back");
        EXPECT_EQ(badge.Find<Label>("count_back/text_label")->Text(), label);
        EXPECT_EQ(badge.Get<StringIntPair>()->m_strVal, name);
        EXPECT_EQ(badge.Get<StringIntPair>()->m_intVal, count);
        const Object* icon = badge.Find("back/icon_root/booster_" + name);
        ASSERT_TRUE(icon) << name;
        if (name != "heart") continue;
        EXPECT_EQ(icon->Find("unlim")->IsActive(), count > 50);
    }
}

using PictureSetTest = EngineTest;

TEST_F(PictureSetTest, HoldsASheetAndListedPicturesByName) {
    // The empty entry between the commas must be dropped, and a listed picture goes by the last
    // part of its path.
    AddResource("prefabs/set.xml", R"(<AtlasedImagesSet sheet="Images/boosters"
        spritesList="Images/kit/glow, , Images/kit/disc"/>)");
    const auto sprites = GameApp().GetAtlasedImagesFromPrefab("set");
    EXPECT_EQ(sprites.at("rocket").Size(), Vec2(140));
    EXPECT_TRUE(sprites.contains("disc"));
    EXPECT_FALSE(sprites.contains(""));
    // A prefab that does not exist gives an empty set.
    EXPECT_TRUE(GameApp().GetAtlasedImagesFromPrefab("no_such_set").empty());
}

}  // namespace
