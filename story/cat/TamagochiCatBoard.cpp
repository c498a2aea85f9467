#include "story/cat/TamagochiCatBoard.h"

#include "core/app/GameApp.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(TamagochiCatBoard);

void TamagochiCatBoard::OnCreate() {
    App().m_tamagochiCatBoard = this;
}

void TamagochiCatBoard::Init() {
    BaseInitAction(nullptr);
    BaseBoard::Init();
    App().HideTransferScreen(true);
}

void TamagochiCatBoard::SetBoardActive(float fadeUnfadeDelay, bool firstSceneAfterLoad) {
    BaseBoard::SetBoardActive(fadeUnfadeDelay, firstSceneAfterLoad);
    Init();
}
