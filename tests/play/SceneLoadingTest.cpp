/*
 * Checks how the game changes scenes behind its curtain and hands control between the map, the
 * table and the cat board. SetUp keeps a reference to the first map, which empties when that map
 * is destroyed; WaitForLoad uses this to tell the moment of the change. WaitForBoard then runs on
 * until the curtain is up again.
 */
#include "core/audio/SoundsManager.h"
#include "dialogs/small/SelectLangDialog.h"
#include "engine/render/Camera.h"
#include "story/cat/TamagochiCatBoard.h"
#include "story/map/MapBoard.h"
#include "table/GameBoard.h"
#include "tests/play/GameTest.h"

namespace {

class SceneLoadingTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        m_oldMap = App().m_mapBoard;
    }

    /// Seconds until the map is replaced.
    double WaitForLoad() {
        // Measured on the driver's own clock, so the speed of the machine does not matter.
        const double start = m_driver.Seconds();
        EXPECT_TRUE(m_driver.WaitUntil([this] { return !m_oldMap; }));
        return m_driver.Seconds() - start;
    }

    engine::Ref<MapBoard> m_oldMap;
};

TEST_F(SceneLoadingTest, TheSceneChangesBehindTheCurtainAndTheControllerStays) {
    const engine::Ref<GameApp> app = Globals::gGameApp;
    const engine::Ref<SoundsManager> sounds = SoundsManager::Instance();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();

    App().StartLoadScene("map", true);
    EXPECT_TRUE(App().IsTransfertTo());
    // The old map goes about half a second after the request, once the curtain has come down.
    EXPECT_NEAR(WaitForLoad(), 0.55, 0.05);
    EXPECT_TRUE(App().m_globalFade->IsActive());
    // At height 0 the curtain is centred on the screen, so the change is hidden.
    EXPECT_NEAR(App().m_globalFade->Find("root")->WorldPosition().y, 0, 1);
    EXPECT_TRUE(App().IsTransfertTo());

    WaitForBoard();
    EXPECT_TRUE(App().m_mapBoard->m_activeBoard);
    // These references would have emptied had the objects been destroyed with the old scene.
    EXPECT_TRUE(app && sounds && camera);
}

TEST_F(SceneLoadingTest, ALoadWaitsForAClosingDialog) {
    SelectLangDialog* dialog = App().CreateSelectLangDialog();
    m_driver.Wait(1);
    dialog->Close(1);
    App().StartLoadScene("map", true);
    // The closing dialog holds the load back: 1.9 seconds against the 0.55 of a load with no
    // dialog.
    EXPECT_NEAR(WaitForLoad(), 1.9, 0.15);
    EXPECT_FALSE(Logged("still open"));
}

TEST_F(SceneLoadingTest, AnOpenDialogIsReportedAndGoesWithItsScene) {
    const engine::Ref<SelectLangDialog> dialog = App().CreateSelectLangDialog();
    App().StartLoadScene("map", true);
    WaitForBoard();
    // The report must not be logged as an error, or the fixture would fail the test as it is
    // destroyed.
    EXPECT_TRUE(Logged("still open"));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(App().GetDialogsCount(), 0);
}

TEST_F(SceneLoadingTest, TheTableTakesOverFromTheHomeBoardAndHandsBack) {
    App().SwitchActiveBoardToGameBoard(0.2f);
    m_driver.Wait(0.1);
    // A tenth of a second into a switch of 0.2 the home board still has control; at 0.3 the table
    // has it.
    EXPECT_EQ(App().GetActiveBoard(), App().m_mapBoard.Get());
    m_driver.Wait(0.2);
    EXPECT_EQ(App().GetActiveBoard(), App().m_gameBoard.Get());
    EXPECT_FALSE(App().m_mapBoard->m_activeBoard);

    // With no delay the switch is complete when the call returns, without a frame in between.
    App().SwitchGameBoardToMapBoard(0);
    EXPECT_EQ(App().GetActiveBoard(), App().m_mapBoard.Get());
    EXPECT_TRUE(App().m_mapBoard->m_activeBoard);
}

// So a dialog opened during a switch of boards lands in the layer, under the fade, that the next board shows.
TEST_F(SceneLoadingTest, TheThreeBoardsShareTheirDialogsLayerFadeAndCoins) {
    const BaseBoard& map = *App().m_mapBoard;
    ASSERT_TRUE(map.m_dialogsLayer && map.m_dialogsLayerFadeImageObj && map.m_buttonCoins);
    for (const BaseBoard* board :
         std::initializer_list<const BaseBoard*>{App().m_gameBoard, App().m_tamagochiCatBoard}) {
        // Compares the pointers: the boards must hold the very same objects, not equal ones.
        EXPECT_EQ(board->m_dialogsLayer, map.m_dialogsLayer);
        EXPECT_EQ(board->m_dialogsLayerFadeImageObj, map.m_dialogsLayerFadeImageObj);
        EXPECT_EQ(board->m_buttonCoins, map.m_buttonCoins);
    }
}

TEST_F(SceneLoadingTest, InCatModeTheCatBoardIsHome) {
    App().StartLoadScene("map", true);
    // Set after the load is asked for, which still works because the home board is chosen later,
    // once the new scene is there.
    Globals::gInTamagochiMode = true;
    WaitForBoard();
    EXPECT_EQ(App().GetActiveBoard(), App().m_tamagochiCatBoard.Get());
    EXPECT_FALSE(App().m_mapBoard->m_activeBoard);
}

}  // namespace
