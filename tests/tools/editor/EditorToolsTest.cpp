/*
 * Checks the helpers behind the editor: colour conversion, paths inside the data folder, dropdown
 * labels and the image cutter. Colour and dropdown tests work on values alone, while path and
 * cutter tests write below a scratch folder and list what is there. The cutter is checked by
 * joining its strips again and comparing pixels.
 */
#include <gmock/gmock.h>

#include "tools/bake/Files.h"
#include "tools/editor/ColorExtensions.h"
#include "tools/editor/DropdownAttribute.h"
#include "tools/editor/EditorToolsFunctions.h"
#include "tools/editor/ImageCutter.h"

namespace editor {
namespace {

using namespace ColorExtensions;
using namespace EditorToolsFunctions;
using testing::ElementsAre;
using testing::IsEmpty;

class EditorTools : public testing::Test {
protected:
    // Must be declared before m_data, which is built from it; members are initialised in the order
    // of declaration.
    bake::ScratchFolder m_scratch;
    std::filesystem::path m_data = m_scratch / "data";
};

TEST_F(EditorTools, ReadsEveryFormOfColourAndRefusesTheRest) {
    // Short forms double each digit, so f80 becomes FF8800, and a colour without alpha is made
    // opaque.
    for (const auto& [text, hex] : std::map<std::string, std::string>{{"#409a26", "#409A26FF"},
                                                                      {"#01020304", "#01020304"},
                                                                      {"#f80", "#FF8800FF"},
                                                                      {"#f808", "#FF880088"},
                                                                      {"Teal", "#008080FF"}}) {
        EXPECT_EQ(ConvertColorToHex(ConvertHexToColor(text).value()), hex);
    }
    // The texts "#12345g" and "#-12345" have the right length, so counting characters is not
    // enough: each one must be a hex digit, and a sign is none.
    for (const char* text : {"", "#", "409a26", "#12", "#12345", "#12345g", "#123456789", "#-12345"}) {
        EXPECT_FALSE(ConvertHexToColor(text)) << text;
    }
}

TEST_F(EditorTools, ColoursRoundDownYetKeepEveryByte) {
    // Values are clamped to 0 and 1, then cut off: 0.5 * 255 = 127.5 gives 7F, and 0.999 * 255 =
    // 254.7 gives FE.
    EXPECT_EQ(ConvertColorToHex({0.5f, -1, 2, 0.999f}), "#7F00FFFE");
    EXPECT_EQ(ColorExtensions::Lerp(Color::Gray(0), Color::Gray(0.5f), 3), Color::Gray(0.5f));
    // Cutting off would turn a byte into the one below it if its float came back a hair too small,
    // so all 256 levels are tried.
    for (int level = 0; level < 256; ++level) {
        const Color32 bytes{.r = static_cast<uint8_t>(level)};
        EXPECT_EQ(ConvertColorToColor32(ConvertColor32ToColor(bytes)), bytes) << level;
    }
    EXPECT_THAT(GetTextureGreen(true).pixels, ElementsAre(Color32{0x40, 0x9a, 0x26, 0xff}));
}

TEST_F(EditorTools, AssetPathsStayInTheDataFolder) {
    // Backslashes and the leading Assets are accepted, and so is a leading slash. That slash has
    // to be dropped before joining, because std::filesystem lets an absolute path replace the
    // folder on its left.
    CreatePathIfNeeded(m_data, "Assets\\levels\\harbour");
    CreatePathIfNeeded(m_data, "/levels/circus");
    bake::WriteFile(m_data / "levels/index.xml", "");

    // The names come back sorted, not in the order of creation, and index.xml is left out because
    // it is no folder.
    EXPECT_THAT(GetFolderNames(m_data, "Assets/levels"), ElementsAre("circus", "harbour"));
    EXPECT_THAT(GetFileNames(m_data, "levels"), ElementsAre("index.xml"));
    EXPECT_THAT(GetFileNames(m_data, "nowhere"), IsEmpty());
    // The first .. leads back to the data folder and the second one out of it.
    EXPECT_THROW(CreatePathIfNeeded(m_data, "levels/../../out"), std::invalid_argument);
    EXPECT_EQ(GetDirectoryName("levels\\harbour\\1.xml"), "levels/harbour");
}

TEST_F(EditorTools, DropdownsLabelTheirChoices) {
    // The second argument names the field that gives the label, and a null there means no label.
    // Without it the name field is used, then the text itself, then the whole value as compact
    // JSON.
    const DropdownAttribute::Choice cat = {{"name", "cat"}, {"lives", 9}, {"owner", nullptr}};
    EXPECT_EQ(DropdownAttribute("pets", "lives").GetItemName(cat), "9");
    EXPECT_EQ(DropdownAttribute("pets", "owner").GetItemName(cat), std::nullopt);

    const DropdownAttribute plain("pets");
    EXPECT_EQ(plain.GetItemName(cat), "cat");
    EXPECT_EQ(plain.GetItemName("dog"), "dog");
    EXPECT_EQ(plain.GetItemName({{"legs", 4}}), R"({"legs":4})");
}

TEST_F(EditorTools, TheCutterWritesStripsThatMakeUpThePicture) {
    bake::Image picture(7, 2);
    // Numbers the 14 pixels from 0 to 13 in red, so a strip that is misplaced or cut wrongly
    // cannot match.
    for (uint8_t i = 0; bake::Pixel & pixel : picture.pixels) pixel = {i++, 0, 0, 255};
    const char* const folder = "Resources/images/cutted_back";

    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_FALSE((ImageCutter{picture, 0}.CutBack(m_data)));
    EXPECT_FALSE((ImageCutter{{}, 3}.CutBack(m_data)));
    EXPECT_TRUE((ImageCutter{picture, 7}.CutBack(m_data)));
    EXPECT_THAT(GetFileNames(m_data, folder), ElementsAre("back_part_0.png"));

    EXPECT_TRUE((ImageCutter{picture, 3}.CutBack(m_data)));
    const std::vector<std::string> files = GetFileNames(m_data, folder);
    ASSERT_THAT(files, ElementsAre("back_part_0.png", "back_part_1.png", "back_part_2.png"));
    bake::Image joined(7, 2);
    // Seven columns cut every 3 give strips of 3, 3 and 1, pasted back at 0, 3 and 6.
    for (int i = 0; i < 3; ++i) {
        const bake::Image strip = bake::LoadPng(m_data / folder / files[i]);
        ASSERT_EQ(strip.width, i < 2 ? 3 : 1);
        joined.Paste(strip, 3 * i, 0, 0);
    }
    EXPECT_EQ(joined.pixels, picture.pixels);
}

}  // namespace
}  // namespace editor
