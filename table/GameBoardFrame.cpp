/*
 * Runs the table's frame: start animations, input, lockers, the end check and timers in Update,
 * then the blurred backdrop and the rope queue in LateUpdate. Both do nothing while the board is
 * inactive.
 */
#include "core/util/Motion.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "table/GameBoard.h"

namespace {

/// The background has not settled before.
constexpr int kFirstFrameToBlur = 3;

void CountDown(float& timer) {
    timer = CommonFunctions::ClampDown(timer - engine::Time().Delta(), 0);
}

}  // namespace

void GameBoard::Update() {
    if (!m_activeBoard || m_hudElementInitialPositions.IsEmpty()) return;
    BaseBoard::Update();
    UpdateStartCardsFlyToBoard();
    UpdateOpenUpperCardsOnStart();
    UpdateDelayedButtonPress();
    UpdateMouseInput();
    UpdateKeyboardInput();
    CloseOptionsOnClickElsewhere();
    UpdateLockers();
    // Comes before the countdown, so a win found now uses the delay as it stood.
    EndLevelIfTableIsEmpty();
    UpdateShowPossibleMoves();
    CountDown(m_timeToNotMoveCardsLayerLeft);
    CountDown(m_createWinDialogDelay);
    UpdateLevelTester();
}

void GameBoard::LateUpdate() {
    if (!m_activeBoard) return;
    if (m_updateCnt >= kFirstFrameToBlur) MakeBluredBackScreenIfNeed(*m_backCamera, true);
    UpdateRopeCardQueue();
}
