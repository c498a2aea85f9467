/*
 * Checks how linear level numbers map onto investigations, and how a book's chapters are looked up
 * by scene. The first test reads the settings the started game provides, the second a small
 * template parsed from text. The scene getters take the current scene from the profile flag
 * "active_scene", so each case sets that flag before asking.
 */
#include "story/book/InvestigationBookSettings.h"

#include "engine/resources/Resources.h"
#include "tests/play/GameTest.h"

namespace {

using InvestigationBookSettingsTest = GameTest;

TEST_F(InvestigationBookSettingsTest, LinearLevelsRunThroughTheSixInvestigations) {
    Start();
    EXPECT_EQ(CommonFunctions::GetLevelsInGameCount(), 400);
    // Each row is linear level, investigation, level within it. The first investigation holds 100
    // levels, so 101 becomes level 1 of the second; 331 opens the sixth, so 400 is its level 70.
    // 401 lies past the last level and still converts, to a seventh.
    const int cases[][3] = {{1, 1, 1},    {100, 1, 100}, {101, 2, 1},  {151, 3, 1},
                            {280, 4, 50}, {331, 6, 1},   {400, 6, 70}, {401, 7, 1}};
    for (const auto& [linear, investigation, level] : cases) {
        std::pair<int, int> found;
        CommonFunctions::ConvertLinearLevelToInvestigationAndLevelId(linear, found.first, found.second);
        EXPECT_EQ(found, std::pair(investigation, level)) << linear;
    }

    for (int id = 1; id <= Globals::gInvestigationsCount; ++id) {
        const InvestigationBookSettings* book = CommonFunctions::GetInvestigationBookSettings(id);
        ASSERT_TRUE(book);
        EXPECT_EQ(book->m_investigationId, id);
        EXPECT_NE(App().GetGameText(book->m_textId), App().GetGameText(book->m_descriptionTextId));
    }
    EXPECT_FALSE(CommonFunctions::GetInvestigationBookSettings(-1));
}

TEST_F(InvestigationBookSettingsTest, ChaptersAreFoundByTheirScenes) {
    Start();
    const auto parsed = engine::Resources().ParseTemplate(R"(
        <InvestigationBookSettings>
          <Chapter textId="1000" apCount="3"/>
          <Chapter textId="2000" apCount="7" chapterScenes="1 2"/>
          <Chapter textId="3000" apCount="5" chapterScenes="3 2 x"/>
        </InvestigationBookSettings>)",
                                                          "book.xml");
    const auto& book = *parsed->Root().Get<InvestigationBookSettings>();

    // Scene 2 is listed by two chapters: the active chapter is the first of them (7 points, text
    // 2000), while GetChapterIdBySceneId answers with the later one, 3. Scene 5 is in no chapter
    // and gets 10 points, an empty name and the id 6.
    const struct {
        int scene, apCount, textId;
        bool isLast;
        int chapterId;
    } cases[] = {
        {0, 3, 1000, false, 3},  // The "x" counts as scene 0.
        {1, 7, 2000, false, 2}, {2, 7, 2000, false, 3}, {3, 5, 3000, true, 3}, {5, 10, 0, true, 6},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene);
        Profile().SetFlag("active_scene", std::to_string(each.scene));
        EXPECT_EQ(book.GetActiveChapterApCount(), each.apCount);
        EXPECT_EQ(book.GetActiveChapterName(), each.textId ? App().GetGameText(each.textId) : "");
        EXPECT_EQ(book.IsLastSceneInInvestigation(), each.isLast);
        EXPECT_EQ(book.GetChapterIdBySceneId(each.scene), each.chapterId);
    }
    // With no chapters at all, any scene counts as the last.
    EXPECT_TRUE(InvestigationBookSettings().IsLastSceneInInvestigation());
}

}  // namespace
