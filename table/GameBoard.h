#pragma once

#include "core/board/BaseBoard.h"

/// The card table.
class GameBoard : public BaseBoard {
public:
    GameBoard() : BaseBoard(BoardType::GAME_BOARD) {}

    void OnCreate() override;
};
