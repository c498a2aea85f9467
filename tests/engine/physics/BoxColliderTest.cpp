/*
 * Checks which box colliders overlap, which points they hold and what a ray meets. Each box is
 * built from markup, so size, offset, pivot, turn and mirroring all play a part, and the expected
 * results follow from where the edges end up in the world. A shared edge is not an overlap.
 */
#include "engine/physics/BoxCollider.h"

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class BoxColliderTest : public EngineTest {
protected:
    BoxCollider& Box(std::string_view fields) {
        return *Build(fmt::format("<BoxCollider size='100 200' {}/>", fields)).Get<BoxCollider>();
    }
};

TEST_F(BoxColliderTest, TouchesOnlyWhatItOverlaps) {
    // The card spans -50 to 50, so a box at 100 shares only an edge with it. Of the diamond at 110
    // 160 only the bounding box overlaps: the card's corner 50 100 is 60 + 60 away, beyond the
    // half diagonal of about 71.
    const std::pair<const char*, bool> others[] = {
        {"pos='99 0'", true},
        {"pos='100 0'", false},
        {"pos='150 0' rotation='90'", false},
        {"pos='149 0' rotation='90'", true},
        {"box='4 4'", true},
        {"box='900 4' rotation='30'", true},
        {"pos='110 160' box='100 100' rotation='45'", false},
        {"pos='80 130' box='100 100' rotation='45'", true},
        {"pos='140 0' scale='2'", true},
        {"pos='150 0' offset='60 0' scaleX='-1'", true},
        {"pos='150 0' offset='60 0'", false},
        {"pos='140 0' pivot='1 0.5'", true},
        {"scaleX='0'", false},
        {"enabled='false'", false},
        {"active='false'", false},
    };
    const BoxCollider& card = Box("");
    for (const auto& [fields, touches] : others) {
        const BoxCollider& other = Box(fields);
        EXPECT_EQ(card.Touches(other), touches) << fields;
        EXPECT_EQ(other.Touches(card), touches) << fields;
    }
}

TEST_F(BoxColliderTest, NeighboursOnATurnedAndScaledTableStillOnlyShareAnEdge) {
    Object& table = Build(R"(<Object pos="713 -401" scale="0.83 1.1">
        <BoxCollider name="a" box="144 200"/><BoxCollider name="b" box="144 200" x="144"/></Object>)");
    // Rounding differs from angle to angle and must not turn the shared edge into an overlap.
    for (float degrees = 0; degrees < 360; degrees += 7) {
        table.SetLocalRotation(degrees);
        EXPECT_FALSE(table.Find<BoxCollider>("a")->Touches(*table.Find<BoxCollider>("b"))) << degrees;
    }
}

TEST_F(BoxColliderTest, PointsAndRaysMeetTheTurnedBoxNearestFirst) {
    BoxCollider& far = Box("pos='400 0' rotation='90' layer='cards'");
    BoxCollider& near = Box("layer='cards'");
    Box("pos='-200 0' layer='cards'");
    Box("layer='cards' enabled='false'");
    Box("layer='map'");

    EXPECT_TRUE(far.Contains({490, 40}));
    EXPECT_FALSE(far.Contains({400, 60}));
    // The far box is turned, so it begins at 300: a ray of 301 reaches it and one of 299 does not.
    // It was built first, so the order comes from distance.
    EXPECT_THAT(RaycastAll({0, 0}, {5, 0}, 301, "cards"), ElementsAre(&near, &far));
    EXPECT_THAT(RaycastAll({0, 0}, {5, 0}, 299, "cards"), ElementsAre(&near));
    EXPECT_THAT(RaycastAll({0, 70}, {1, 0}, 900, "cards"), ElementsAre(&near));
    EXPECT_THAT(RaycastAll({400, 0}, {0, 0}, 0, "cards"), ElementsAre(&far));
}

}  // namespace
}  // namespace engine
