/*
 * Feeds the side task with card clicks and undos directly, without taps, and reads its icons and
 * the profile flag that stores it. SetTask writes the flag and then has the task load it, so a
 * test can fix the cards or have new ones made. The flag outlives a reload of the board and is
 * emptied by a win.
 */
#include "core/util/Numbers.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "tests/table/TableTest.h"

namespace {

class SideTaskTest : public TableTest {
protected:
    static AdditionalGameboardTask& Task() { return *Table().m_additionalTask; }

    /// An empty task is generated anew.
    static void SetTask(std::string_view task) {
        // The mode and the flag are set before the task is loaded from them.
        Globals::gInTamagochiMode = true;
        Profile().SetFlag("add_task_tamagochi", task);
        Task().SetBoardHaveTask(true);
    }
};

TEST_F(SideTaskTest, ItsLengthFollowsTheCatStarsAndItLastsUntilAWin) {
    Start();
    for (const auto& [stars, length] : {std::pair{0, 2u}, {3, 3u}, {4, 2u}, {7, 3u}, {8, 3u}}) {
        Profile().m_catStars = stars;
        SetTask("");
        const std::string task = Profile().GetFlag("add_task_tamagochi");
        EXPECT_EQ(Split(task, '_').size(), length) << stars;
        // Loading again must keep the stored task and must not add a second set of icons.
        Task().SetBoardHaveTask(true);
        EXPECT_EQ(Profile().GetFlag("add_task_tamagochi"), task);
        EXPECT_EQ(Task().m_taskIcons.size(), length);
    }
    Profile().LevelWinInTamagochiMode(false);
    EXPECT_EQ(Profile().GetFlag("add_task_tamagochi"), "");
}

TEST_F(SideTaskTest, AMissBreaksTheChainForGoodAndDoublesAndJokersFit) {
    Start();
    SetTask("queen_king_ace");
    Task().WasClickOnRightCard("queen", "clubs");
    // After the first queen a king is due, so the second queen is a miss and sends the chain back
    // to its start. The undo does not bring the lost step back.
    Task().WasClickOnRightCard("queen", "hearts");
    Task().WasMakedUndo(1);
    EXPECT_EQ(Task().m_activeTaskIconId, 0);

    Task().WasClickOnRightCard("joker", "joker");
    // The joker stands in for the queen and the double card for the king, which puts the chain at
    // its third icon. One undo then takes back the king's step alone.
    Task().WasClickOnRightCard("king-ace", "spades");
    EXPECT_EQ(Task().m_activeTaskIconId, 2);
    Task().WasMakedUndo(1);
    EXPECT_FALSE(Task().m_taskIcons[1]->m_completed);
    EXPECT_FALSE(Task().IsTaskFullyCompleted());

    Task().SetFullyCompleted();
    EXPECT_TRUE(Task().m_taskIcons[2]->m_completed);
    EXPECT_TRUE(Task().IsTaskFullyCompleted());
}

}  // namespace
