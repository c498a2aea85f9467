/*
 * Bakes small SVG sheets and checks the atlas text and page pixels that come out. Most tests write
 * a source with Author, bake it and read back the files below m_output, so they cover parsing,
 * drawing, packing and encoding together. Preview and loose pictures are written by direct calls
 * and make no atlas. The packing test needs no files and checks Pack alone on random rectangles.
 */
#include <random>

#include "engine/data/DataNode.h"
#include "tests/tools/bake/BakeTest.h"
#include "tools/bake/Image.h"
#include "tools/bake/Packing.h"
#include "tools/bake/Preview.h"

namespace bake {
namespace {

class SheetTest : public BakeTest {
protected:
    // Writes to the same Images/s.svg on each call, so a second call in one test replaces the
    // first sheet. In the parsed result the children of the root are pages, and their children are
    // sprites.
    engine::DataNode BakeAtlas(const std::string& content) {
        Author("Images/s.svg", "<svg>" + content + "</svg>");
        Run("Images/s");
        return engine::ParseData(ReadFile(m_output / "Images/s.atlas"), "atlas").value();
    }
};

TEST_F(SheetTest, DrawsStraightAlphaWithBledColoursAndExtrudedEdges) {
    // Doubled braces in a sheet give plain braces for the style, since a single pair stands for a
    // variable.
    const engine::DataNode atlas = BakeAtlas(R"(
        <style>.red {{ fill: red }}</style>
        <defs><rect id="left" class="red" x="-10" y="-5" width="10" height="10" opacity="0.5"/></defs>
        <picture name="a" size="20 10" origin="center" density="2" slice="1 2 3 4"><use href="#left"/></picture>)");
    const engine::DataNode& page = atlas.children.at(0);
    const engine::DataNode& sprite = page.children.at(0);
    // At density 2 the 20 by 10 picture is drawn as 40 by 20 pixels, and 2 pixels of padding on
    // either side make the page 44 by 24. Size and slice stay in game units.
    EXPECT_EQ(page.Get("size"), "44 24");
    EXPECT_EQ(sprite.Get("rect"), "2 2 40 20");
    EXPECT_EQ(sprite.Get("size"), "20 10");
    EXPECT_EQ(sprite.Get("slice"), "1 2 3 4");

    const Image image = LoadPng(m_output / page.Get("file"));
    // The rect fills sprite columns 0 to 19, which are page columns 2 to 21. With premultiplied
    // colour, red would read 128 here instead of 255.
    EXPECT_EQ(image.At(21, 10), (Pixel{255, 0, 0, 128}));
    // The first clear column keeps the red of its neighbour, so blending across the edge brings in
    // no dark fringe.
    EXPECT_EQ(image.At(22, 10), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(image.At(0, 0), (Pixel{255, 0, 0, 128}));
}

TEST_F(SheetTest, OpacityKeepsItsMeaningWhateverIsInherited) {
    // Alpha 128 is 0.5 of 255, and 64 is 0.5 from the fill times 0.5 from the rect. A stroke 8
    // wide reaches 4 units inward and so covers the whole rect; fading fill and stroke one by one
    // would leave about 191 where they overlap.
    const std::pair<std::string, int> cases[] = {
        {"<g>", 128},
        {"<g stroke='red' stroke-width='8'>", 128},
        {"<g stroke='red' stroke-width='8' fill='none'>", 128},
        {"<g style='stroke: red; stroke-width: 8'>", 128},
        {"<style>rect {{ stroke: red; stroke-width: 8 }}</style><g>", 128},
        {"<g fill-opacity='0.5'>", 64},
    };
    for (const auto& [opening, alpha] : cases) {
        BakeAtlas("<picture name='a' size='4 4'>" + opening +
                  "<rect width='4' height='4' opacity='0.5'/></g></picture>");
        // Page pixel 3 3 is sprite pixel 1 1 once the padding of 2 is taken off.
        EXPECT_NEAR(LoadPng(m_output / "Images/s.0.png").At(3, 3).a, alpha, 1) << opening;
    }
}

TEST_F(SheetTest, LargePicturesGetTheirOwnPage) {
    // A side of 1025 pixels is one too many for a shared page. Drawn pixels count, not units: soft
    // is 2000 units wide, but density 0.5 makes it 1000 pixels, so it joins small on page 0.
    const engine::DataNode atlas = BakeAtlas(R"(
        <picture name="opaque" size="1025 8"><rect width="1025" height="8"/></picture>
        <picture name="clear" size="8 1025"/>
        <picture name="soft" size="2000 8" density="0.5"/>
        <picture name="small" size="8 8"/>)");
    std::vector<std::string> pages;
    for (const engine::DataNode& page : atlas.children) {
        pages.push_back(fmt::format("{} {}", page.Get("file"), page.children.size()));
    }
    // Shared pages are numbered first, then the large pictures in authored order. Only the opaque
    // one becomes a JPEG, which cannot hold alpha.
    EXPECT_THAT(pages, testing::ElementsAre("Images/s.0.png 2", "Images/s.1.jpg 1", "Images/s.2.png 1"));
    EXPECT_EQ(atlas.children.at(1).children.at(0).Get("rect"), "0 0 1025 8");
}

TEST_F(SheetTest, PointsAtMistakes) {
    const std::pair<std::string, std::string> cases[] = {
        {"<picture name='a' size='8'/>", "2 number(s)"},
        {"<picture name='a' size='99999 8'/>", "over 8192"},
        {"<picture name='a' size='8 8' slice='5 0 5 0'/>", "do not fit"},
        {"<picture name='a' size='8 8' densty='2'/>", "no attribute 'densty'"},
        {"<picture name='a' size='8 8'/><picture name='A' size='8 8'/>", "already a picture"},
        {"<picture name='a' size='8 8'><lamp/></picture>", "<lamp> is neither"},
        {"<picture name='a' size='8 8'><rect fill='url(#gone)'/></picture>", "id 'gone'"},
        {"<picture name='a' size='8 8'><rect x='{nope}'/></picture>", "unknown variable"},
        {"<rect/>", "must be inside"},
    };
    for (const auto& [content, problem] : cases) ExpectRefused("Images/s.svg", "<svg>\n" + content + "</svg>", problem);
}

TEST_F(SheetTest, PreviewShowsMatchingPicturesWithinItsWidth) {
    Author("Images/_fill.svg", "<svg><let fill='blue'/></svg>");
    // The import is named from the source folder, not from Images/deep where this sheet lies.
    Author("Images/deep/s.svg", R"(<svg><import file="Images/_fill"/><picture name="tall" size="8 900"/>
        <picture name="wide" size="2700 100"><rect width="2700" height="100" fill="{fill}"/></picture></svg>)");
    ASSERT_TRUE(WritePreview({m_source / "Images/deep/s.svg", m_output / "p.png", "wid", "#102030"}));
    const Image image = LoadPng(m_output / "p.png");
    EXPECT_LE(image.width, 2000);
    // The filter "wid" takes in wide and leaves out tall, which alone is 900 high.
    EXPECT_LT(image.height, 900);
    EXPECT_EQ(image.At(0, 0), (Pixel{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(image.At(image.width / 2, image.height / 2), (Pixel{0, 0, 255, 255}));
}

// The icons are drawn so, one file a size.
TEST_F(SheetTest, LoosePicturesAreWrittenOneFileEachAtTheirBakedSize) {
    Author("Images/_fill.svg", "<svg><let fill='blue'/></svg>");
    // The densities come to 16 / 32 = 0.5 and 48 / 32 = 1.5, so the 32 unit picture is drawn 16
    // and 48 pixels wide. The division must keep its fraction, or the first would be 0.
    Author("Images/loose/icon.svg", R"(<svg><import file="Images/_fill"/><for var="px" in="16 48">
        <picture name="icon_{px}" size="32 32" density="{px / 32}"><rect width="32" height="32" fill="{fill}"/></picture>
        </for></svg>)");
    ASSERT_TRUE(WritePictures(m_source / "Images/loose/icon.svg", m_output / "icons"));
    for (const int size : {16, 48}) {
        const Image image = LoadPng(m_output / fmt::format("icons/icon_{}.png", size));
        EXPECT_EQ(image.width, size);
        EXPECT_EQ(image.height, size);
        EXPECT_EQ(image.At(size / 2, size / 2), (Pixel{0, 0, 255, 255}));
    }
    EXPECT_FALSE(WritePictures(m_source / "missing.svg", m_output / "icons"));
    EXPECT_THAT(m_errors.Take(), ElementsAre(testing::HasSubstr("missing.svg")));
}

TEST(PackingTest, PlacesEveryRectangleOnceWithoutOverlapOrMuchWaste) {
    constexpr int kPageSize = 256;
    // The standard fixes the numbers this generator gives for a seed, so the rectangles are the
    // same on each run. Sides range from 1 to 60.
    std::minstd_rand random(1);
    const auto side = [&] { return static_cast<int>(random() % 60 + 1); };
    std::vector<Extent> rectangles(200);
    for (Extent& rectangle : rectangles) rectangle = {side(), side()};

    std::vector<int> timesPlaced(rectangles.size());
    int used = 0;
    int total = 0;
    for (const PackedPage& page : Pack(rectangles, kPageSize)) {
        ASSERT_LE(std::max(page.size.width, page.size.height), kPageSize);
        total += page.size.width * page.size.height;
        Image taken(page.size.width, page.size.height);
        for (const auto& [index, left, top] : page.placements) {
            const auto [width, height] = rectangles[index];
            ASSERT_TRUE(left + width <= taken.width && top + height <= taken.height);
            // The alpha of each pixel serves as a counter: it must be 0 before a rectangle takes
            // the pixel, so an overlap fails at once. The bounds are asserted first because At is
            // given these positions.
            for (int i = 0; i < width * height; ++i) ASSERT_EQ(taken.At(left + i % width, top + i / width).a++, 0);
            used += width * height;
            ++timesPlaced[index];
        }
    }
    EXPECT_THAT(timesPlaced, testing::Each(1));
    // Waste is measured over all pages together, so one poorly filled last page may be made up for
    // by the others.
    EXPECT_GT(used, total * 0.8);
}

}  // namespace
}  // namespace bake
