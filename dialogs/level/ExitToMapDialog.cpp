/*
 * Runs the question that stands between a running level and the way home. Init picks the warning,
 * which names lost progress instead of a lost life when hearts are unlimited. The close button
 * just shuts the dialog, while the map button ends the level on the board first and changes boards
 * after a pause.
 */
#include "dialogs/level/ExitToMapDialog.h"

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/util/Assert.h"
#include "dialogs/level/LevelFlow.h"
#include "engine/templates/Fields.h"
#include "table/GameBoard.h"

ENGINE_COMPONENT(ExitToMapDialog);

namespace {

constexpr int kHeaderText = 21;
constexpr int kLoseLifeText = 23;
constexpr int kLoseProgressText = 24;
constexpr float kLeaveDelay = 2;

}  // namespace

void ExitToMapDialog::Describe(engine::Fields<ExitToMapDialog>& fields) {
    fields.Inherit<SadCatDialog>().Add("toMapButton", &ExitToMapDialog::m_toMapButton);
}

void ExitToMapDialog::Init() {
    BindButton(m_toMapButton);
    InitScene(kHeaderText, AreHeartsUnlimited() ? kLoseProgressText : kLoseLifeText);
}

void ExitToMapDialog::HandleButtonPress(engine::Object& gameObj) {
    if (&gameObj == m_toMapButton) return Leave();
    if (!myassert(&gameObj == m_closeButton, "Not a button of the exit dialog")) return;
    PlaySound("button_click");
    Close(0);
}

void ExitToMapDialog::Leave() {
    App().m_gameBoard->MakeExitToMapActions();
    CloseHeartbroken();
    // The callback captures nothing, so it does not depend on this dialog, which is closing
    // meanwhile.
    After(kLeaveDelay, [] {
        App().GetActiveBoard()->SmoothDisableBlurBack();
        LevelFlow::ReturnHome(0);
    });
}
