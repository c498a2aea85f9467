/*
 * Compares the output of ShapeRightToLeft with strings already in drawing order. Shaping picks
 * each letter's joined form and reverses the reading order line by line, while numbers and Latin
 * phrases inside keep theirs. The second test adds highlight markers, which have to survive that
 * reversal.
 */
#include "engine/text/RightToLeft.h"

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using RightToLeftTest = EngineTest;

// Results are written as escapes, from left to right: an editor would reorder the letters themselves.
const std::string kAlef = "\uFE8D", kDal = "\uFEA9", kReh = "\uFEAD", kBeh = "\uFE8F";
// The first form begins a joined word and the last form ends it, so in drawing order, from the
// left, the last one comes first.
const std::string kFirstBeh = "\uFE91", kLastBeh = "\uFE90";

TEST_F(RightToLeftTest, JoinsLettersAndOrdersEachLineForDrawing) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"بب", kLastBeh + kFirstBeh},
        {"پچگکی", "\uFBFD\uFB91\uFB95\uFB7D\uFB58"},
        {"ب\u200Cب", kBeh + "\u200C" + kBeh},
        {"لا", "\uFEFB"},
        {"ا 120 د ۴۵", "۴۵ " + kDal + " 120 " + kAlef},
        {"ا Big Ben د!", "!" + kDal + " Big Ben " + kAlef},
        {"ا (د) «ر»", "«" + kReh + "» (" + kDal + ") " + kAlef},
        {"ا د\n\nر", kDal + " " + kAlef + "\n\n" + kReh},
    };
    for (const auto& [text, shaped] : cases) EXPECT_EQ(ShapeRightToLeft(text), shaped) << text;
}

TEST_F(RightToLeftTest, MirroredMarkersEncloseTheHighlightOnEveryLine) {
    // The closing marker stands on the left, and only the angle brackets are mirrored: the name
    // between them stays readable.
    const auto marked = [](const std::string& text) { return ">/cp<" + text + ">cp<"; };
    // A highlight that spans lines is closed and opened again on each. A closing marker without an
    // opening one highlights from the start of the text.
    const std::pair<std::string, std::string> cases[] = {
        {"ا <cp>د</cp> ر", kReh + " " + marked(kDal) + " " + kAlef},
        {"<cp>ب</cp>ب", kLastBeh + marked(kFirstBeh)},
        {"لا <cp>25</cp> د", kDal + " " + marked("25") + " \uFEFB"},
        {"ا <cp>د\nب\nر</cp> ا", marked(kDal) + " " + kAlef + "\n" + marked(kBeh) + "\n" + kAlef + " " + marked(kReh)},
        {"ر</cp> ا", kAlef + " " + marked(kReh)},
    };
    for (const auto& [text, shaped] : cases) EXPECT_EQ(ShapeRightToLeft(text), shaped) << text;
}

}  // namespace
}  // namespace engine
