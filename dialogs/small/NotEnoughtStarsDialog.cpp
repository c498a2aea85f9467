#include "dialogs/small/NotEnoughtStarsDialog.h"

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/text/Language.h"
#include "core/util/Assert.h"
#include "engine/templates/Fields.h"
#include "story/map/MapBoard.h"

ENGINE_COMPONENT(NotEnoughtStarsDialog);

namespace {

constexpr float kSceneReturnDelay = 0.4f;

/// Win a level, take the star, follow the clue: in the order in which the player's language reads.
void ReadStepsFromTheRight(engine::Object& board) {
    for (const char* name : {"cards", "star", "clue", "cards_caption", "star_caption", "clue_caption"}) {
        engine::Object& part = *board.Find(name);
        part.SetLocalPosition({-part.LocalPosition().x, part.LocalPosition().y});
    }
    for (const char* name : {"to_star", "to_clue"}) {
        engine::Object& arrow = *board.Find(name);
        arrow.SetLocalPosition({-arrow.LocalPosition().x, arrow.LocalPosition().y});
        arrow.SetLocalRotation(180);
    }
}

}  // namespace

void NotEnoughtStarsDialog::Describe(engine::Fields<NotEnoughtStarsDialog>& fields) {
    fields.Inherit<Dialog>().Add("closeButton", &NotEnoughtStarsDialog::m_closeButton);
}

void NotEnoughtStarsDialog::Init() {
    BindButton(m_closeButton);
    if (IsPersian()) ReadStepsFromTheRight(*GetObject().Find("board"));
    m_buttonPlay.Take(*this);
}

void NotEnoughtStarsDialog::HandleButtonPress(engine::Object& gameObj) {
    if (m_buttonPlay.Is(gameObj)) {
        Close(0);
        App().m_mapBoard->MakeClickPlayButtonAction();
    } else if (myassert(&gameObj == m_closeButton, "Not a button of the stars dialog")) {
        PlaySound("button_click");
        Close(0);
        App().m_mapBoard->ShowActionPointsAndPersonsOnBack(kSceneReturnDelay, kSceneReturnDelay);
    }
}

void NotEnoughtStarsDialog::Close(float /*delay*/) {
    m_buttonPlay.Release();
    Dialog::Close(0);
}

void NotEnoughtStarsDialog::BeforeDestroyFunc() {
    m_buttonPlay.ReturnToHud(*this);
}
