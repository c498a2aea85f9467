/*
 * Bakes sounds and music and measures the results with SoX, since synthesised audio is better
 * judged by level and length than by bytes. Note parsing is tested by itself, without files. The
 * baking tests share the Author, Run, Measure path, and the tolerances leave room for the release
 * of notes.
 */
#include "tests/tools/bake/BakeTest.h"
#include "tools/bake/Notes.h"
#include "tools/bake/Program.h"

namespace bake {
namespace {

class SoundTest : public BakeTest {
protected:
    /// One figure from SoX's statistics of a baked file, after `effects`.
    double Measure(const std::string& output, const std::string& figure, const Command& effects = {}) const {
        // The null output -n means that no audio is written. The stats effect comes last so that
        // it measures what the effects before it, such as trim, let through.
        Command command = {"sox", m_output / output, "-n"};
        command.insert(command.end(), effects.begin(), effects.end());
        command.push_back("stats");
        const std::string printed = RunProgram(command);
        // The number is read from just behind the label; stod skips the blanks and stops after the
        // first figure.
        return std::stod(printed.substr(printed.find(figure) + figure.size()));
    }
};

TEST(NotesTest, ReadsPitchesChordsRestsAndLengths) {
    // Each note holds pitch, the value after @, start and length, with 96 and 1 as defaults. The
    // rest moves the time from 1 to 1.5, both chord notes start there, and their length of 2 puts
    // the last note at 3.5.
    EXPECT_THAT(
        ParseNotes("C4 r:0.5 F#4+Bb3:2@70 38"),
        testing::ElementsAre(Note{60, 96, 0, 1}, Note{66, 70, 1.5, 2}, Note{58, 70, 1.5, 2}, Note{38, 96, 3.5, 1}));
    for (const char* step : {"H4", "C", "C44", "C4:0", "C4:x", "C4@200"}) EXPECT_ANY_THROW(ParseNotes(step)) << step;
}

TEST_F(SoundTest, MixesLayersAndLevelsSounds) {
    Author("sounds/all.xml", R"(<sounds>
        <sound name="faint"><synth>0.3 sine 800 vol 0.01</synth></sound>
        <sound name="organ"><notes instrument="16" beat="0.5">A5@20</notes></sound>
        <sound name="soft" gain="-6"><synth>0.3 sine 800</synth></sound>
        <sound name="echo"><synth>0.2 sine 800</synth><synth at="0.5" gain="-10">0.2 sine 800</synth></sound>
    </sounds>)");
    ASSERT_EQ(Run("sounds").failed, 0);
    EXPECT_NEAR(Measure("sounds/faint.wav", "RMS lev dB"), -20, 0.5);
    // One beat of 0.5 seconds is heard, and the trim measures 0.3 seconds from its middle, past
    // the attack.
    EXPECT_NEAR(Measure("sounds/organ.wav", "RMS lev dB", {"trim", "0.1", "0.3"}), -20, 2);
    EXPECT_NEAR(Measure("sounds/organ.wav", "Length s"), 0.6, 0.15);
    EXPECT_NEAR(Measure("sounds/soft.wav", "RMS lev dB"), -26, 0.5);
    EXPECT_NEAR(Measure("sounds/echo.wav", "Length s"), 0.7, 0.01);
    // Only the second layer is left after 0.5 seconds, 10 dB below the first at -20. Levelling by
    // the average of all 0.7 seconds, silence included, would put it near -25.
    EXPECT_NEAR(Measure("sounds/echo.wav", "RMS lev dB", {"trim", "0.5"}), -30, 0.5);
}

TEST_F(SoundTest, PointsAtMistakes) {
    const std::pair<std::string, std::string> cases[] = {
        {"<sound name='../x'><synth>0.1 sine 300</synth></sound>", "the name '../x'"},
        {"<sound name='x'><notes>C4 X9</notes></sound>", "'X9' is no note"},
        {"<sound name='x'><synth effects='; true'>0.1 sine 300</synth></sound>", "sox failed"},
        {"<sound name='x'><synth>sine 300</synth></sound>", "does not end"},
        {"<sound name='x'/>", "nothing to hear"},
    };
    for (const auto& [content, problem] : cases) ExpectRefused("sounds/s.xml", "<s>\n" + content + "</s>", problem);
}

TEST_F(SoundTest, BakesLevelledMusicAndRefusesBrokenTunes) {
    Author("music/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|GABc|\n");
    ASSERT_EQ(Run("music").failed, 0);
    EXPECT_NEAR(Measure("music/tune.ogg", "RMS lev dB"), -26, 1);
    // Eight quarter notes at 120 a minute last 4 seconds, and the rest is room for the last note
    // to fade.
    EXPECT_NEAR(Measure("music/tune.ogg", "Length s"), 5, 1);
    ExpectRefused("music/tune.abc", "X:1\nM:x\nK:C\nCDEF|\n", "fraction");
}

}  // namespace
}  // namespace bake
