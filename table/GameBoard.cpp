#include "table/GameBoard.h"

#include "core/app/GameApp.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(GameBoard);

void GameBoard::OnCreate() {
    App().m_gameBoard = this;
}
