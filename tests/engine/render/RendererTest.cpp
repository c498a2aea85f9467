/*
 * Builds small scenes from markup and examines the draw list made from them: order, colours,
 * covered area, texture coordinates and batches. Squares carry their name in the red channel, so a
 * list reads back as a sequence of names. Vertices are in screen space and are turned back into
 * world units where places or areas matter. Some tests also follow texture memory as pages load
 * and go.
 */
#include <gmock/gmock.h>

#include <glm/common.hpp>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using platform::DrawList;
using platform::Vertex;
using testing::ElementsAre;
using testing::HasSubstr;

Vec2 InWorld(const Vertex& vertex) {
    return ScreenToWorld({vertex.x, vertex.y});
}

// Overlapping triangles count twice. The absolute value keeps mirrored ones, whose corners run the
// other way, from cancelling the rest.
float CoveredArea(const DrawList& list) {
    float area = 0;
    for (std::size_t i = 0; i < list.indices.size(); i += 3) {
        const auto corner = [&](int n) { return InWorld(list.vertices[list.indices[i + n]]); };
        area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
    }
    return area;
}

/// The tests tell their squares apart by the red channel.
std::vector<int> RedsInDrawOrder(const DrawList& list) {
    std::vector<int> reds;
    // Six indices make one square, which holds only while each picture is drawn as a single whole
    // quad.
    for (std::size_t i = 0; i < list.indices.size(); i += 6) reds.push_back(list.vertices[list.indices[i]].r);
    return reds;
}

class RendererTest : public EngineTest {
protected:
    const DrawList& Draw() { return m_engine->BuildDrawList(); }

    /// Builds `body` under a root. `<square id="01">` in it is a plain image of that name and that much red.
    Object& Show(const std::string& body) {
        return Build(R"(<Object><macro name="square" id="00" x="0" side="100" add="false">
            <Image name="{id}" solid="true" color="#{id}0000" x="{x}" size="{side}" additive="{add}"><content/></Image>
            </macro>)" +
                     body + "</Object>");
    }

    void AddSheet() {
        AddResource("Images/test.atlas", R"(<atlas>
            <page file="Images/kit.0.png" size="200 100">
              <sprite name="Frame" rect="100 0 100 50" size="100 50" slice="10 5 30 15"/>
              <sprite name="wide" rect="0 0 100 50" size="40 20"/></page>
            <page file="Images/lost.png" size="8 8"><sprite name="lost" rect="0 0 8 8" size="8 8"/></page></atlas>)");
    }

    std::size_t TextureBytes() { return m_platform.GetGraphics().TextureBytes(); }
};

TEST_F(RendererTest, DrawsAndHitsByLayerThenOrderThenHierarchy) {
    Renderer().SetSortingLayers({"back", "front"});
    Object& root = Show(R"(
        <square id="aa"><Canvas layer="front"/><square id="0b"><Canvas order="-1"/></square></square>
        <square id="0c"><Canvas order="5"/></square>
        <square id="0d"><square id="0e"><Canvas order="9" overrideSorting="false"/></square></square>)");
    // The child 0b sorts below its parent aa, as its own order is -1 within the front layer. The
    // order 9 of 0e has no effect with overrideSorting off, so it stays with 0d.
    EXPECT_THAT(RedsInDrawOrder(Draw()), ElementsAre(0x0d, 0x0e, 0x0c, 0x0b, 0xaa));

    root.Find("0d")->Add<Canvas>().SetSortingOrder(6);
    EXPECT_THAT(RedsInDrawOrder(Draw()), ElementsAre(0x0c, 0x0d, 0x0e, 0x0b, 0xaa));
    std::string hits;
    for (const Object* object : Renderer().ObjectsAt({10, 10})) hits += object->Name() + " ";
    EXPECT_EQ(hits, "aa 0b 0e 0d 0c ");

    root.Find<Canvas>("0c")->SetSortingLayer("nowhere");
    // Two draws show that the unknown layer is reported once, not with each frame.
    Draw();
    Draw();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere")));
}

TEST_F(RendererTest, FadesAndTintsAndSkipsWhatCannotBeSeen) {
    Object& root = Show(R"(<CanvasGroup alpha="0.5"/><square id="ff"/><square x="5000"/>
        <Object><CanvasGroup alpha="0"/><square id="0a" x="300"/></Object>)");
    root.Find<Image>("ff")->SetTint(Color::Gray(0.2f, 0.5f));
    const DrawList& list = Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    // Red is 255 * 0.2 = 51. The alphas of group and tint multiply, so 255 * 0.5 * 0.5 = 63.75
    // becomes 64.
    EXPECT_EQ(list.vertices[0].r, 51);
    EXPECT_EQ(list.vertices[0].a, 64);
    // An object faded to nothing is not drawn but can still be hit.
    EXPECT_THAT(Renderer().ObjectsAt({300, 0}), ElementsAre(root.FindBelow("0a")));
}

TEST_F(RendererTest, MasksCutPicturesAndTaps) {
    // The point 95 95 lies outside the turned square, as 95 + 95 exceeds its half diagonal of
    // about 141, and outside the circle of radius 100 that a radius of 500 is cut down to. Nested
    // masks leave their overlap, 50 by 200. In the last row the square's own Canvas frees it from
    // the mask.
    const struct {
        const char* body;
        float area;
        bool hitsAtCorner;
    } cases[] = {
        {R"(<Object size="200"><Mask/><square side="900"/></Object>)", 40000, true},
        {R"(<Object size="200" rotation="45" scaleX="-1"><Mask/><square side="900"/></Object>)", 40000, false},
        {R"(<Object size="200"><Mask radius="500"/><square side="900"/></Object>)", std::numbers::pi * 10000, false},
        {R"(<Object size="200"><Mask/><Object x="150" size="200"><Mask/><square side="900"/></Object></Object>)", 10000,
         true},
        {R"(<Object size="200"><Mask/><Object x="400" size="200"><Mask/><square side="900"/></Object></Object>)", 0,
         false},
        {R"(<Object size="10"><Mask/><square side="200"><Canvas/></square></Object>)", 40000, true},
    };
    for (const auto& [body, area, hitsAtCorner] : cases) {
        SCOPED_TRACE(body);
        Object& root = Show(body);
        EXPECT_NEAR(CoveredArea(Draw()), area, 100);
        EXPECT_EQ(std::ranges::count(Renderer().ObjectsAt({95, 95}), root.FindBelow("00")), hitsAtCorner);
        root.DestroyNow();
    }
}

TEST_F(RendererTest, JoinsEarlierBatchesOnlyWhereThePictureStaysTheSame) {
    Object& row = Show(R"(<for var="i" count="16">
        <square x="{i * 110 - 850}"/><square x="{i * 110 - 850}" add="true"/></for>)");
    // Squares 100 wide at steps of 110 do not overlap their neighbours, so the plain ones can join
    // into one batch and the additive ones into another.
    EXPECT_EQ(Draw().batches.size(), 2u);
    row.DestroyNow();

    Show(R"(<square id="0a"/><square id="0b" add="true"/><square id="0c" x="50"/>)");
    // Here 0c overlaps 0b, so joining it to the batch of 0a would put it underneath.
    EXPECT_THAT(RedsInDrawOrder(Draw()), ElementsAre(0x0a, 0x0b, 0x0c));
}

TEST_F(RendererTest, BordersKeepTheirSizeUntilTheyNoLongerFit) {
    AddSheet();
    Object& frame = Build(R"(<Image sprite="images/TEST/frame" pivot="0 0"/>)");
    EXPECT_EQ(frame.Size(), Vec2(100, 50));
    const auto textureAt = [this](Vec2 point) {
        for (const Vertex& vertex : Draw().vertices) {
            if (glm::distance(InWorld(vertex), point) < 0.01f) return glm::round(Vec2(vertex.u * 200, vertex.v * 100));
        }
        return Vec2(-1);
    };

    frame.SetSize({400, 200});
    // The slice keeps 10 at the left, 5 at the top, 30 at the right and 15 at the bottom. Texture
    // rows count downwards, so 15 above the lower edge is row 50 - 15 = 35; the right border
    // begins at 100 + 100 - 30 = 170.
    EXPECT_EQ(textureAt({10, 15}), Vec2(110, 35));
    EXPECT_EQ(textureAt({370, 195}), Vec2(170, 5));
    frame.SetSize({20, 200});
    // The side borders need 10 + 30 = 40 but have 20, so both are halved and the left one ends at
    // 5.
    EXPECT_EQ(textureAt({5, 200}), Vec2(110, 0));
    EXPECT_NEAR(CoveredArea(Draw()), 4000, 1);
}

TEST_F(RendererTest, LineRepeatsItsPictureInsideItsPlaceInTheAtlas) {
    AddSheet();
    Object& rope = Build(R"(<LineRenderer sprite="Images/test/wide" lineWidth="10" scale="3"/>)");
    rope.Get<LineRenderer>()->SetPoints({{0, 0}, {30, 0}, {30, 0}, {70, 0}});
    const DrawList& list = Draw();
    // A length of 70 at width 10 gives 700: the object's scale changes neither the points nor the
    // width.
    EXPECT_NEAR(CoveredArea(list), 700, 1);
    std::vector<float> ends;
    for (std::size_t i = 1; i < list.vertices.size(); i += 4) ends.push_back(list.vertices[i].u);
    // At width 10 the 40 by 20 picture is 20 long and fills u from 0 to 0.5. The first stretch of
    // 30 stops halfway through a repeat, at 0.25, and the second goes on from there. The doubled
    // point adds no quad.
    EXPECT_THAT(ends, ElementsAre(0.5f, 0.25f, 0.5f, 0.5f, 0.25f));
}

TEST_F(RendererTest, PagesLoadWhenDrawnAndGoWhenNoObjectUsesThem) {
    AddSheet();
    const std::size_t atStart = TextureBytes();
    Object& root = Show(R"(<Image name="a" sprite="Images/test/wide"/><Image name="b" sprite="Images/test/lost"/>)");
    // This copy outlives its object. It does not keep the page loaded, yet it can still give a
    // texture afterwards.
    const Sprite sprite = root.Find<Image>("a")->GetSprite();
    EXPECT_EQ(TextureBytes(), atStart);
    EXPECT_EQ(Draw().batches.size(), 1u);
    const auto bytesAfterUnloading = [this] {
        Draw();
        Resources().UnloadUnused();
        return TextureBytes();
    };

    root.Find("a")->SetActive(false);
    // A hidden object still counts as a user of its page.
    EXPECT_GT(bytesAfterUnloading(), atStart);
    root.Find("a")->DestroyNow();
    EXPECT_EQ(bytesAfterUnloading(), atStart);
    EXPECT_TRUE(sprite.GetTexture());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost.png")));
}

// Otherwise the old scene's pictures stay loaded beside the new one's until something else tidies up.
TEST_F(RendererTest, AChangeOfSceneLetsGoOfThePagesThatOnlyTheOldSceneShowed) {
    AddSheet();
    AddResource("Scenes/shows_picture.xml",
                R"(<Object><Object name="picture"><Image sprite="Images/test/wide"/></Object></Object>)");
    AddResource("Scenes/empty.xml", "<Object/>");
    const std::size_t atStart = TextureBytes();
    Scene().Load("Scenes/shows_picture");
    Frame();
    Draw();
    EXPECT_GT(TextureBytes(), atStart);

    Scene().Load("Scenes/empty");
    // The load takes effect in this frame, and the page goes without a call to UnloadUnused.
    Frame();
    EXPECT_EQ(TextureBytes(), atStart);
}

TEST_F(RendererTest, CameraZoomsAndCapturesOnlyWhatItIsAskedFor) {
    Object& root = Show(R"(<Camera main="true" halfHeight="1080"/><square id="0a"/>
        <Object name="back"><square id="0b"/></Object>)");
    // A half height of 1080 shows twice the usual 540, so 200 units become 100 pixels from the
    // screen's centre at 960 540.
    EXPECT_EQ(WorldToScreen({200, 200}), Vec2(1060, 440));
    const DrawList shown = Draw();
    const Ref<Object> only[] = {root.Find("back")};
    EXPECT_THAT(RedsInDrawOrder(Renderer().Capture(ViewOf(nullptr), only)), ElementsAre(0x0b));
    EXPECT_EQ(Renderer().LastDrawList(), shown);

    root.DestroyNow();
    EXPECT_EQ(WorldToScreen({200, 200}), Vec2(1160, 340));
}

}  // namespace
}  // namespace engine
