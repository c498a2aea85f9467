#include <fmt/core.h>

#include "tests/play/GameTest.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/bot/Bot.h"

namespace {

class StoryPlayTest : public GameTest {
protected:
    static constexpr int kPurse = 900;

    /// At the very beginning of the story, with no need to play cards.
    void StartRich() {
        StartFromXml(fmt::format(R"(<root stars="{}"><flags><flag name="force_lang" value="_en"/>
                                    <flag name="linear_level_stars_mode" value="10"/></flags></root>)",
                                 kPurse));
    }
};

TEST_F(StoryPlayTest, ANewPlayerReachesTheEndOfTheStory) {
    playtest::bot::FinishStory(m_driver);
    m_driver.Wait(2);
    EXPECT_TRUE(playtest::FindVisible("coming_soon_bubble"));
    EXPECT_GT(Profile().GetLinearLevel(), 1);
    playtest::bot::PlayToTable(m_driver);
}

/// The parameter is the time played between two restarts; each cuts the scenes at other moments.
class InterruptedStoryTest : public StoryPlayTest, public testing::WithParamInterface<int> {};

TEST_P(InterruptedStoryTest, RestartsInTheOpeningScenesNeverStrandThePlayer) {
    constexpr int kMostRestarts = 150;
    constexpr int kLastOpeningScene = 3;
    StartRich();
    for (int restarts = 0;
         Profile().GetActiveInvestigationId() == 1 && Profile().GetActiveSceneId() <= kLastOpeningScene; ++restarts) {
        ASSERT_LT(restarts, kMostRestarts) << "in scene " << Profile().GetActiveSceneId();
        playtest::bot::PlayFor(m_driver, GetParam() + 0.7 * (restarts % 5));
        Restart();
    }
    playtest::bot::FinishStory(m_driver);
    EXPECT_LT(Profile().m_stars, kPurse);
}

// The longest stretch has to outlast a gift, which starts again when it is cut short.
INSTANTIATE_TEST_SUITE_P(Seconds, InterruptedStoryTest, testing::Values(4, 7));

}  // namespace
