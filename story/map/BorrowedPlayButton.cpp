/*
 * Lends the map's play button to a dialog and gives it back in two steps: Release returns the
 * presses and the caption when the dialog closes, and ReturnToHud returns the object itself before
 * the dialog is destroyed. PlayButtonDialog shows that order.
 */
#include "story/map/BorrowedPlayButton.h"

#include "core/app/GameApp.h"
#include "core/dialog/Dialog.h"
#include "core/util/Assert.h"
#include "engine/ui/Button.h"
#include "story/map/MapBoard.h"
#include "story/map/PlayButtonDialog.h"

namespace {

constexpr int kPlayText = 1;

void SendPressesTo(ButtonHost& host, engine::Object& button) {
    // Without this, the old host would still get the press as well.
    button.Get<engine::Button>()->OnClick().Clear();
    host.BindButton(&button);
}

}  // namespace

void BorrowedPlayButton::Take(Dialog& borrower) {
    MapBoard* map = App().m_mapBoard;
    if (!myassert(map)) return;
    m_button = map->m_buttonPlay;
    m_button->SetParent(&borrower.GetObject(), engine::Keep::World);
    SendPressesTo(borrower, *m_button);
    if (App().GetActiveBoard() == map) map->SmoothChangePlayButtonTextToText(App().GetGameText(kPlayText));
}

bool BorrowedPlayButton::Is(const engine::Object& object) const {
    return &object == m_button;
}

void BorrowedPlayButton::Release() {
    MapBoard* map = App().m_mapBoard;
    // Also covers a dialog that has not taken the button.
    if (!m_button || !map) return;
    SendPressesTo(*map, *m_button);
    if (App().GetActiveBoard() == map) map->SmoothChangePlayButtonTextToText(map->GetButtonPlayLevelNumberString());
}

void BorrowedPlayButton::ReturnToHud(const Dialog& borrower) {
    MapBoard* map = App().m_mapBoard;
    // If the button has moved out of this dialog meanwhile, for instance into another one, it
    // stays where it is.
    if (map && m_button && m_button->IsInside(borrower.GetObject())) map->ReatachButtonPlayToMapHudLayerIfNeed();
}

void PlayButtonDialog::Close(float delay) {
    m_buttonPlay.Release();
    Dialog::Close(delay);
}

void PlayButtonDialog::BeforeDestroyFunc() {
    m_buttonPlay.ReturnToHud(*this);
}
