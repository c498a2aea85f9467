/*
 * Carries a dialog from showing to removal. Show resets its look and starts the movement in; Close
 * makes it deaf, starts the movement out and sets a timer that takes it off the app's list.
 * Closing also brings back what had made way, such as the level-start dialog after the hearts
 * dialog.
 */
#include "core/dialog/Dialog.h"

#include "core/app/GameApp.h"
#include "core/board/BaseBoard.h"
#include "engine/render/Canvas.h"
#include "engine/templates/Fields.h"

namespace {

constexpr float kPauseBeforeClose = 0.2f;
/// From the end of the usual close movement.
constexpr float kRemovalMargin = 0.2f;
constexpr float kWinCloseTime = 1;
constexpr float kLevelStartReturnDelay = 0.5f;

/// The level-start dialog made way for the hearts dialog. If the store comes next, the store brings it back.
void BringLevelStartDialogBack() {
    if (App().GetDialog(DialogTypes::STORE_DIALOG) || App().m_createStoreDialogSheduled) return;
    if (Dialog* levelStart = App().GetDialog(DialogTypes::LEVEL_START_DIALOG)) {
        levelStart->MakeShowMovement(Globals::gDialogShowMovementTime, kLevelStartReturnDelay, {});
    }
}

}  // namespace

void Dialog::Describe(engine::Fields<Dialog>& fields) {
    fields.Add("needShowHidePlayButtonAndActionPoints", &Dialog::m_needShowHidePlayButtonAndActionPoints)
        .Add("modal", &Dialog::m_modal)
        .Add("needDarkColor", &Dialog::m_needDarkColor)
        .Add("showMovementSound", &Dialog::m_showMovementSound)
        .Add("hideMovementSound", &Dialog::m_hideMovementSound);
}

void Dialog::Update() {
    ++m_updateCnt;
    UpdateDelayedButtonPress();
    UpdateIgnoreInputTime();
}

void Dialog::Show(float delay, std::string_view specialMarker) {
    m_onShow = true;
    GetObject().GetOrAdd<engine::CanvasGroup>().SetAlpha(1);
    GetObject().SetLocalScale(1);
    MakeShowMovement(Globals::gDialogShowMovementTime, delay, specialMarker);
}

void Dialog::Close(float delay) {
    // From here on IsInputIgnored is true and IsNeedDarkColor is false, although the dialog stays
    // on screen until it has moved out.
    m_onClose = true;
    auto& group = GetObject().GetOrAdd<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);

    // For a usual dialog closed with delay 0 the slide ends at 0.6, CloseMovementFinished runs at
    // 0.7 and the removal follows at 0.8.
    After(Globals::gDialogCloseMovementTime + delay + kRemovalMargin, [this] { App().RemoveDialog(*this); });
    MakeCloseMovement(Type() == DialogTypes::WIN_DIALOG ? kWinCloseTime : Globals::gDialogCloseMovementTime, delay);

    if (Type() == DialogTypes::BUY_HEARTS_DIALOG) BringLevelStartDialogBack();
    BaseBoard* board = App().GetActiveBoard();
    if (board && m_needShowHidePlayButtonAndActionPoints) board->ShowPlayButtonAndActionPointsAfterCloseDialogs(this);
}

void Dialog::CloseAfterPause(float delay) {
    m_onClose = true;
    // The call names Dialog::Close on purpose: a virtual call would land in the override that
    // called CloseAfterPause, and the dialog would keep waiting instead of closing.
    After(kPauseBeforeClose, [this, delay] { Dialog::Close(delay); });
}
