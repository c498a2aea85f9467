#pragma once

#include "core/board/BaseBoard.h"

/// The room where the player looks after the cat. In cat mode it is the home board, in place of the map.
class TamagochiCatBoard : public BaseBoard {
public:
    TamagochiCatBoard() : BaseBoard(BoardType::TAMAGOCHI_CAT_BOARD) {}

    void OnCreate() override;
    void Init() override;
    void SetBoardActive(float fadeUnfadeDelay, bool firstSceneAfterLoad) override;
};
