/*
 * Keeps the list of open dialogs and makes the active board follow it, both in blocking touches
 * and in how dark the fade is. CreateDialog adds an entry; RemoveDialog takes it out at once but
 * destroys the object only after a delay, so a dialog outlives its place in the list. Entries can
 * turn null in the meantime, which is why searches and loops test them first.
 */
#include <algorithm>

#include "core/app/GameApp.h"
#include "core/board/BaseBoard.h"
#include "core/dialog/Dialog.h"
#include "core/util/Assert.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Template.h"

namespace {

constexpr float kMakeWayTime = 0.5f;
/// Fetched at start-up, while nothing waits for it.
constexpr std::string_view kWinDialogStars = "win_dialog_stars";
/// Coins and sparks that a dialog sent off are still its children when it leaves the list.
constexpr float kDestructionDelay = 5;

bool PushesOthersAside(const Dialog& dialog) {
    return dialog.Type() == DialogTypes::STORE_DIALOG || dialog.Type() == DialogTypes::NO_INTERNET_DIALOG;
}

void Destroy(Dialog& dialog) {
    dialog.BeforeDestroyFunc();
    dialog.GetObject().DestroyNow();
}

template <class Test>
Dialog* FindDialog(const std::vector<engine::Ref<Dialog>>& dialogs, Test test) {
    const auto found = std::ranges::find_if(dialogs, [&](const Dialog* dialog) { return dialog && test(*dialog); });
    return found == dialogs.end() ? nullptr : found->Get();
}

}  // namespace

engine::Object& GameApp::CreateDialog(std::string_view dialogName, float delay, std::string_view specialMarker) {
    CloseWaitDialog();
    // Looked up before the new dialog is listed, so this can only be an older tutorial, even when
    // the new dialog is a tutorial itself.
    Dialog* tutorial = GetDialog(DialogTypes::TUTORIAL_DIALOG);
    BaseBoard* board = GetActiveBoard();

    engine::Object* const layer = board ? board->m_dialogsLayer.Get() : nullptr;
    engine::Object& object = dialogName == kWinDialogStars && m_cachedWinDialogStars
                                 ? m_cachedWinDialogStars->Instantiate(layer)
                                 : engine::Instantiate("prefabs/dialogs/" + std::string(dialogName), layer);
    object.SetLocalPosition(engine::Vec2(0));
    Dialog* dialog = object.Get<Dialog>();
    // An object without a Dialog is returned as it is, neither shown nor listed.
    if (!myassert(dialog, dialogName)) return object;

    dialog->Show(delay, specialMarker);
    // The new dialog is not in the list yet, so only the others move aside.
    if (PushesOthersAside(*dialog)) MakeAllDialogsHideMovement();
    m_dialogs.emplace_back(dialog);
    if (board && dialog->m_modal) board->BlockRaycastLayers();
    UpdateNeedDialogFadeImage();
    if (tutorial) tutorial->WasCreatedOtherDialog();
    return object;
}

void GameApp::RemoveDialog(Dialog& dialog) {
    // The erase itself stands inside the assertion, so myassert has to evaluate its argument in
    // each build.
    myassert(std::erase(m_dialogs, &dialog) > 0, "the dialog is not listed");
    std::erase(m_dialogs, nullptr);

    BaseBoard* board = GetActiveBoard();
    if (board && dialog.Type() == DialogTypes::STORE_DIALOG) board->ReturnHudElementsWhenCreatedStoredialog();
    // Only the newest of those left comes back: with A and B open under the store, B returns and A
    // stays aside. The nulls were erased above, so back() is a live dialog.
    if (PushesOthersAside(dialog) && !m_dialogs.empty()) m_dialogs.back()->MakeShowMovement(kMakeWayTime, 0, {});
    dialog.After(kDestructionDelay, [&dialog] { Destroy(dialog); });
    if (board && m_dialogs.empty()) board->UnblockRaycastLayers();
    UpdateNeedDialogFadeImage();
}

Dialog* GameApp::GetDialog(DialogTypes type) const {
    return FindDialog(m_dialogs, [type](const Dialog& dialog) { return dialog.Type() == type; });
}

int GameApp::GetDialogsCount() const {
    // A scheduled dialog counts only while the list is empty: none open and one scheduled gives 1,
    // two open and one scheduled gives 2.
    if (m_dialogs.empty() && m_timeToShedulledAddDialog > 0) return 1;
    return static_cast<int>(m_dialogs.size());
}

void GameApp::UpdateNeedDialogFadeImage() {
    BaseBoard* board = GetActiveBoard();
    if (!board) return;
    const bool dark = Globals::gNeedDarkDialogFadeColor ||
                      FindDialog(m_dialogs, [](const Dialog& dialog) { return dialog.IsNeedDarkColor(); });
    board->MoveDialogFadeImageColorTo(dark ? 1 : 0);
}

void GameApp::KillAllDialogs() {
    // The list is emptied before the first dialog is destroyed, so whatever BeforeDestroyFunc
    // calls finds nothing open and cannot change the list under the loop.
    for (Dialog* dialog : std::exchange(m_dialogs, {})) {
        if (dialog) Destroy(*dialog);
    }
    // As when the last dialog leaves: otherwise the board stays dark and deaf to taps with nothing open.
    if (BaseBoard* board = GetActiveBoard()) board->UnblockRaycastLayers();
    UpdateNeedDialogFadeImage();
}

bool GameApp::IsHaveDialogOnCloseProccess() const {
    return FindDialog(m_dialogs, [](const Dialog& dialog) { return dialog.m_onClose; });
}

bool GameApp::IsHaveOtherDialogFotShowHidePlayButtonAndActionPoints(const Dialog* dialogBase) const {
    return FindDialog(m_dialogs, [dialogBase](const Dialog& dialog) {
        // Compared by type, not by identity, so a second dialog of the same kind is not an other
        // one. With a null base, any dialog with the flag counts.
        return dialog.m_needShowHidePlayButtonAndActionPoints && (!dialogBase || dialog.Type() != dialogBase->Type());
    });
}

void GameApp::CloseWaitDialog() {
    if (Dialog* wait = GetDialog(DialogTypes::WAIT_DIALOG)) wait->Close(0);
}

void GameApp::MakeAllDialogsHideMovement() {
    for (Dialog* dialog : m_dialogs) {
        if (dialog) dialog->MakeCloseMovement(kMakeWayTime, 0);
    }
}
