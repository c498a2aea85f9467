/*
 * Runs the story checker over the shipped investigations, then over a small made-up one that is
 * damaged in a known way. Check writes a scene and a book with one piece of text replaced, and
 * returns the problems found. The checker reports problems as text, so the tests compare messages.
 */
#include "tools/story/StoryCheck.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/app/Globals.h"
#include "core/text/Strings.h"
#include "story/map/ScenePaths.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class StoryTest : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(StoryTest, StrandsNoPlayer) {
    // Failures are added without stopping, so one run lists all the problems of an investigation.
    for (const std::string& problem : CheckInvestigation(GetParam())) ADD_FAILURE() << problem;
}

// Range leaves out its end, hence the + 1 to include the last investigation.
INSTANTIATE_TEST_SUITE_P(Shipped, StoryTest, testing::Range(1, Globals::gInvestigationsCount + 1),
                         [](const auto& info) { return fmt::format("investigation_{}", info.param); });

/// A sound scene and its book, which each case breaks by replacing one piece of text.
class StoryCheckTest : public EngineTest {
protected:
    // The replacement is made in the scene and in the book, wherever the text occurs, so it must
    // be specific enough to hit just the intended place. Passing the same text twice changes
    // nothing. Both texts are built afresh on each call, so faults do not add up.
    std::vector<std::string> Check(std::string_view from, std::string_view to, int sceneId = 0,
                                   int investigationId = 9) {
        std::string scene = R"(<Object><import file="prefabs/investigations/_scene"/><scene location="office"/>
            <point uid="1" text="1000" anim="lamp|stir">1001 tamagochi_cat joy</point>
            <question uid="2" text="1000" after="1">- tamagochi_cat</question>
            <point uid="3" text="1000" after="2">- tamagochi_cat</point>
            <question uid="4" text="1000" after="3">- tamagochi_cat</question></Object>)";
        std::string book =
            R"(<InvestigationBookSettings textId="1000" descriptionTextId="1001" levelsCount="4" scenesCount="1">
            <Chapter textId="1000" descriptionTextId="1001" apCount="4" chapterScenes="0"/></InvestigationBookSettings>)";
        ReplaceAll(scene, from, to);
        ReplaceAll(book, from, to);
        AddResource(ScenePath(investigationId, sceneId) + ".xml", scene);
        AddResource(fmt::format("Prefabs/investigations/investigation_book_{:02}.xml", investigationId), book);
        return CheckInvestigation(investigationId);
    }
};

TEST_F(StoryCheckTest, ASoundStoryLacksOnlyItsPictures) {
    // These two missing pictures are reported for the undamaged story as well, which is why the
    // other tests look for a message among several instead of an exact list.
    EXPECT_THAT(Check("office", "office"),
                testing::ElementsAre(HasSubstr("case_09_intro"), HasSubstr("case_09_ch_01")));
}

TEST_F(StoryCheckTest, FindsAGap) {
    // The scene is stored as number 1 and there is no scene 0 before it.
    EXPECT_THAT(Check("office", "office", 1), Contains("scene 1 follows a gap"));
}

TEST_F(StoryCheckTest, FindsAPersonWithoutAFigure) {
    // The template still exists but is empty, and that must be reported like a missing person.
    AddResource("prefabs/persons/investigation_1/tamagochi_cat.xml", "<Object/>");
    EXPECT_THAT(Check("office", "office"),
                Contains("scene 0: no person at prefabs/persons/investigation_1/tamagochi_cat"));
}

TEST_F(StoryCheckTest, TheFirstCaseOpensAsTheTutorialExpects) {
    // The tutorial's rules apply to investigation 1, so these calls pass 1 instead of the default
    // 9.
    EXPECT_THAT(Check("office", "office", 0, 1),
                testing::IsSupersetOf({"scene 0 costs stars", "scene 0 does not open with \"scene_00_dialog_01\""}));
    const std::vector<std::string> sound = Check(
        R"(location="office"/>)",
        R"(location="office" opening="scene_01_dialog_01"/><talk name="scene_01_dialog_01">- tamagochi_cat</talk>)", 1,
        1);
    EXPECT_THAT(sound, testing::Not(Contains(HasSubstr("scene 1 does not"))));
    // The points have no cost by default and then count as 1 star, so a cost of 2 breaks the rule
    // for the first task.
    EXPECT_THAT(Check(R"(uid="1" text="1000")", R"(uid="1" text="1000" cost="2")", 1, 1),
                testing::IsSupersetOf({"scene 1 does not open with \"scene_01_dialog_01\"",
                                       "scene 1 does not begin with one task that costs 1 star"}));
}

// Each case makes one replacement and expects one message among those returned. With after="1 4",
// for example, 2 waits for 4, 4 for 3 and 3 for 2, which is a cycle. With after="1" in place of
// "2", question 2 and point 3 both open after point 1. Four points at 1 star each explain the 4 in
// the messages on points and levels.
TEST_F(StoryCheckTest, NamesEachFault) {
    const struct {
        const char* from;
        const char* to;
        const char* problem;
    } cases[] = {
        {R"(uid="4")", R"(uid="0")", "uid 0 is not above 0"},
        {R"(uid="4")", R"(uid="2")", "uid 2 is repeated"},
        {R"(after="3")", R"(after="7")", "7, which is no point"},
        {R"(after="1")", R"(after="1 4")", "in a cycle"},
        {R"(after="2")", R"(after="1")", "can be open at once"},
        {"1001 tamagochi_cat joy", "", "point 1 has no conversation"},
        {"1001 tamagochi_cat", "99999 tamagochi_cat", "no text 99999"},
        {"cat joy", "cat gun", "has no emotion GUN"},
        {"lamp|stir", "piano|stir", "no prop \"piano\""},
        {"lamp|stir", "lamp|melt", "no trigger \"melt_oneframe\""},
        {"lamp|stir", "desk_lamp|stir", "is not prop|trigger"},
        {"lamp|stir", "lamp|st|ir", "is not prop|trigger"},
        {"location=\"office\"", "location=\"nowhere\"", "unknown template \"prefabs/locations/nowhere\""},
        {"<scene ", "<Image sprite=\"Images/nowhere\"/><scene ", "Images/nowhere"},
        {R"(apCount="4")", R"(apCount="3")", "but it has 4 points"},
        {R"(Scenes="0")", R"(Scenes="1")", "scene 0 is in no chapter"},
        {R"(Scenes="0")", R"(Scenes="0 1")", "scene 0 needs endsChapter=\"false\""},
        {R"(levelsCount="4")", R"(levelsCount="5")", "the points cost 4 stars, but there are 5 levels"},
        {R"(scenesCount="1")", R"(scenesCount="0")", "the book does not give the number of scenes"},
    };
    // The replacement text is printed on failure, since the cases share one test and would
    // otherwise look alike.
    for (const auto& [from, to, problem] : cases) EXPECT_THAT(Check(from, to), Contains(HasSubstr(problem))) << to;
}

}  // namespace
