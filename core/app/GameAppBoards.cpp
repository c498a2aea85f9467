/*
 * Keeps track of which board is in play and moves play between them. Activity is a flag on the
 * boards, not a pointer held here, so GetActiveBoard finds the active one by asking them in order.
 * After a scene load the boards are set up over several frames, and later switches activate one
 * board and deactivate another.
 */
#include "core/app/GameApp.h"
#include "core/board/LoadingBoard.h"
#include "story/cat/TamagochiCatBoard.h"
#include "story/map/MapBoard.h"
#include "table/GameBoard.h"

namespace {

/// Counted from the first frame with all three boards. Their layouts have settled by the third.
constexpr int kCameraFrame = 1;
constexpr int kActivationFrame = 3;
constexpr float kFirstUnfadeDelay = 0.7f;

void LeaveTable(GameBoard& table) {
    table.SetBoardUnactive();
    table.HideUnactiveBoardHud(true);
}

}  // namespace

BaseBoard* GameApp::GetActiveBoard() const {
    // The loading board does not count here, so a scene that has it alone yields null.
    if (!m_gameBoard && !m_mapBoard && !m_tamagochiCatBoard) return nullptr;
    for (BaseBoard* board : std::initializer_list<BaseBoard*>{m_loadingBoard, m_gameBoard, m_tamagochiCatBoard}) {
        if (board && board->m_activeBoard) return board;
    }
    // With no other board flagged active, the map is the answer, flagged or not.
    return m_mapBoard;
}

bool GameApp::HasPlayBoards() const {
    return m_gameBoard && m_mapBoard && m_tamagochiCatBoard;
}

BaseBoard& GameApp::HomeBoard() const {
    if (Globals::gInTamagochiMode) return *m_tamagochiCatBoard;
    return *m_mapBoard;
}

void GameApp::SetUpArrivingBoards() {
    if (!HasPlayBoards()) return;
    // The count is compared for equality, so it must not skip a value: the camera is set up at 1,
    // nothing happens at 2, and the home board is activated at 3.
    if (m_updatesCntAfterLoadScene == kCameraFrame) {
        m_mapBoard->InitCamera();
        m_mapBoard->InitDialogLayerFadeImageAfterLoadingScene(true);
    } else if (m_updatesCntAfterLoadScene == kActivationFrame) {
        ActivateHomeBoard();
    }
}

void GameApp::ActivateHomeBoard() {
    m_mapBoard->InitHudElementsInitialPositions();
    m_gameBoard->InitHudElementsInitialPositions();
    m_tamagochiCatBoard->InitHudElementsInitialPositions();

    HomeBoard().SetBoardActive(kFirstUnfadeDelay, true);
    if (Globals::gInTamagochiMode) m_mapBoard->HideActionPoints(false, !m_tamagochiCatBoard->m_activeBoard);

    // The flags are read after the home board's activation; asked earlier, the home board could be
    // hidden with the rest.
    for (BaseBoard* board : std::initializer_list<BaseBoard*>{m_gameBoard, m_tamagochiCatBoard, m_mapBoard}) {
        if (!board->m_activeBoard) board->HideUnactiveBoardHud(false);
    }
}

void GameApp::SwitchActiveBoardToGameBoard(float delaySwitchBoard) {
    // Picked now, so a change of gInTamagochiMode during the delay does not redirect the switch.
    BaseBoard& home = HomeBoard();
    home.HideUnactiveBoardHud(true);
    // The boards go together with their scene, so the one that owns the call vouches for the other.
    home.After(delaySwitchBoard, [this, &home] {
        m_gameBoard->SetBoardActive(0, false);
        home.SetBoardUnactive();
    });
}

void GameApp::SwitchGameBoardToMapBoard(float fadeFinishedDelay) {
    m_mapBoard->SetBoardActive(fadeFinishedDelay, false);
    m_mapBoard->ShowHudAndActionPointsAfterDialog(0);
    LeaveTable(*m_gameBoard);
}

void GameApp::SwitchGameBoardToTamagochiBoard(float fadeFinishedDelay) {
    m_tamagochiCatBoard->SetBoardActive(fadeFinishedDelay, false);
    m_tamagochiCatBoard->ShowHudAndActionPointsAfterDialog(0);
    LeaveTable(*m_gameBoard);
}
