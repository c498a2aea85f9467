/*
 * Runs the baker on small source folders and checks what it writes, skips, removes and reports.
 * Most tests bake, change one thing and bake again, then look at the counts and the output folder.
 * The fixture fails a test that leaves a logged error untaken, so expected errors are taken right
 * after the run that causes them.
 */
#include "tests/tools/bake/BakeTest.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Takes its width from the imported sheet. The import is spelled in another case than the file and
// without its extension, and must be found all the same.
constexpr const char* kSheet = "<svg><import file='images/_SIZE'/><picture name='a' size='{side} 8'/></svg>";

TEST_F(BakeTest, BakesOnlyWhatChangedEvenInCopiedFolders) {
    Author("Images/_size.svg", "<svg><let side='8'/></svg>");
    Author("Images/a b.svg", kSheet);
    Author("prefabs/_shared.xml", "<kept as='{written}'/>");
    EXPECT_EQ(Run().failed, 0);
    // Copied as it stands, braces included, and kept despite the underscore. In Images the
    // underscore marks a sheet that is there for imports and has no output.
    EXPECT_EQ(ReadFile(m_output / "prefabs/_shared.xml"), "<kept as='{written}'/>");
    EXPECT_THAT(ReadFile(m_output / "Images/flags.atlas"), HasSubstr("name=\"de\""));
    EXPECT_TRUE(Has("Fonts/slab.ttf"));
    EXPECT_FALSE(Has("Images/_size.svg") || Has("Images/_size.atlas"));

    // Moves both folders to new paths and points the fixture at them. The next run must still find
    // everything up to date, so neither the path nor the copying may count as a change.
    for (fs::path* folder : {&m_source, &m_output}) {
        const fs::path original = std::exchange(*folder, folder->string() + "2");
        fs::copy(original, *folder, fs::copy_options::recursive);
        fs::remove_all(original);
    }
    EXPECT_EQ(Run().baked, 0);

    Author("Images/_size.svg", "<svg><let side='9'/></svg>");
    // Only the sheet that imports the changed file is baked again, now 9 wide instead of 8.
    EXPECT_EQ(Run().baked, 1);
    EXPECT_THAT(ReadFile(m_output / "Images/a b.atlas"), HasSubstr("size=\"9 8\""));

    fs::remove(m_output / "Images/a b.0.png");
    EXPECT_EQ(Run().baked, 1);
}

TEST_F(BakeTest, RemovesOnlyItsOwnStaleOutputs) {
    Author("Data/gone.txt", "");
    // The 1100 wide picture brings a second page, s.1.png, which becomes stale once that picture
    // is dropped.
    Author("Images/s.svg", "<svg><picture name='a' size='8 8'/><picture name='b' size='1100 8'/></svg>");
    Run();
    WriteFile(m_output / "Data/foreign.txt", "");
    ASSERT_TRUE(Has("Images/s.1.png"));

    fs::remove(m_source / "Data/gone.txt");
    Author("Images/s.svg", "<svg><picture name='a' size='8 8'/></svg>");
    // A limited run cleans up within its own part, so the output of the deleted text file stays
    // until the full run. The foreign file survives both, as the baker did not make it.
    Run("Images/");
    EXPECT_FALSE(Has("Images/s.1.png"));
    EXPECT_TRUE(Has("Data/gone.txt"));
    Run();
    EXPECT_FALSE(Has("Data/gone.txt"));
    EXPECT_TRUE(Has("Data/foreign.txt"));
}

TEST_F(BakeTest, ABrokenSourceKeepsItsLastOutputAndFailsUntilMended) {
    Author("Images/_size.svg", "<svg><let side='8'/></svg>");
    Author("Images/s.svg", kSheet);
    Run("Images/s");
    Author("Images/_size.svg", "<svg>\n<let></svg>");
    // The second run must fail again, as a failure may not be recorded as up to date. The old
    // atlas stays through both.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Run("Images/s").failed, 1);
        EXPECT_THAT(m_errors.Take(), ElementsAre(HasSubstr("_size.svg:2: ")));
        EXPECT_TRUE(Has("Images/s.atlas"));
    }
    Author("Images/_size.svg", "<svg><let side='8'/></svg>");
    // The text is the same as at the first bake, yet the sheet counts as baked, because its last
    // run failed.
    EXPECT_EQ(Run("Images/s").baked, 1);
}

TEST_F(BakeTest, TwoSourcesCannotMakeOneOutput) {
    Author("sounds/a.xml", "<s><sound name='x'><synth>0.1 sine 300</synth></sound></s>");
    Run("sounds");
    const std::string first = ReadFile(m_output / "sounds/x.wav");
    Author("sounds/b.xml", "<s><sound name='x'><synth>0.2 sine 500</synth></sound></s>");
    EXPECT_EQ(Run("sounds").failed, 1);
    EXPECT_THAT(m_errors.Take(), ElementsAre(HasSubstr("also made from sounds/a.xml")));

    fs::remove(m_source / "sounds/b.xml");
    Run("sounds");
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole sound files.
    EXPECT_TRUE(ReadFile(m_output / "sounds/x.wav") == first);
}

}  // namespace
}  // namespace bake
