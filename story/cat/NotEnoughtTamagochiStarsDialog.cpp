/*
 * Borrows the play button of the cat's room while the dialog is open. Init moves it under the
 * dialog and redirects its presses here; pressing either button closes the dialog, hands the
 * presses back and lets the room carry on. The button's place in the scene is restored separately,
 * at the latest in BeforeDestroyFunc.
 */
#include "story/cat/NotEnoughtTamagochiStarsDialog.h"

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/text/Language.h"
#include "core/util/Assert.h"
#include "dialogs/small/NotEnoughtStarsDialog.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "story/cat/TamagochiCatBoard.h"
#include "story/map/MapBoard.h"

ENGINE_COMPONENT(NotEnoughtTamagochiStarsDialog);

namespace {

// Clears the earlier listeners first; otherwise the previous host would answer the same press as
// well.
void SendPressesTo(ButtonHost& host, engine::Object& button) {
    button.Get<engine::Button>()->OnClick().Clear();
    host.BindButton(&button);
}

}  // namespace

void NotEnoughtTamagochiStarsDialog::Describe(engine::Fields<NotEnoughtTamagochiStarsDialog>& fields) {
    fields.Inherit<Dialog>().Add("closeButton", &NotEnoughtTamagochiStarsDialog::m_closeButton);
}

void NotEnoughtTamagochiStarsDialog::Init() {
    BindButton(m_closeButton);
    if (IsPersian())
        NotEnoughtStarsDialog::ReadStepsFromTheRight(*GetObject().Find("board"), {"cards", "star", "treat"});
    TamagochiCatBoard* room = App().m_tamagochiCatBoard;
    if (!myassert(room && room->m_buttonPlay, "the cat's room has no play button")) return;
    m_buttonPlay = room->m_buttonPlay;
    // Keeping the world transform leaves the button where it was on the screen although its parent
    // changes.
    m_buttonPlay->SetParent(&GetObject(), engine::Keep::World);
    SendPressesTo(*this, *m_buttonPlay);
}

void NotEnoughtTamagochiStarsDialog::HandleButtonPress(engine::Object& gameObj) {
    TamagochiCatBoard* room = App().m_tamagochiCatBoard;
    if (!room) return;
    if (&gameObj == m_buttonPlay) {
        Close(0);
        // The room gets its binding back before it acts on the press.
        ReturnPlayButton();
        room->MakeClickPlayButtonAction();
    } else if (myassert(&gameObj == m_closeButton, "Not a button of the cat stars dialog")) {
        PlaySound("button_click");
        Close(0);
        ReturnPlayButton();
        room->ShowActionPointsAndPersonsOnBack();
    }
}

void NotEnoughtTamagochiStarsDialog::ReturnPlayButton() {
    TamagochiCatBoard* room = App().m_tamagochiCatBoard;
    // Only the presses are rebound; the button's parent is left as it is.
    if (room && m_buttonPlay) SendPressesTo(*room, *m_buttonPlay);
}

void NotEnoughtTamagochiStarsDialog::BeforeDestroyFunc() {
    MapBoard* map = App().m_mapBoard;
    // A button still inside the dialog would be destroyed along with it, so the map takes it back
    // first. If it has already been moved elsewhere, nothing is done.
    if (map && m_buttonPlay && m_buttonPlay->IsInside(GetObject())) map->ReatachButtonPlayToMapHudLayerIfNeed();
}
