/*
 * Offers a way back to play when stars are short, or a plain close. Init binds the close button,
 * turns the explanation round for Persian and takes over the play button. Either press closes the
 * dialog first and then hands control to the map board.
 */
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

}  // namespace

void NotEnoughtStarsDialog::ReadStepsFromTheRight(engine::Object& board,
                                                  std::initializer_list<std::string_view> steps) {
    const auto mirror = [&board](const std::string& name) -> engine::Object& {
        engine::Object& part = *board.Find(name);
        // Mirrors about the board's middle: x = 120 becomes -120. A second call would move the
        // parts back, and a name not found on the board is not caught here.
        part.SetLocalPosition({-part.LocalPosition().x, part.LocalPosition().y});
        return part;
    };
    for (const std::string_view step : steps) {
        mirror(std::string(step));
        mirror(std::string(step) + "_caption");
        // The first step has no arrow leading to it. For cards, star and clue only to_star and
        // to_clue are looked up.
        if (step != *steps.begin()) mirror("to_" + std::string(step)).SetLocalRotation(180);
    }
}

void NotEnoughtStarsDialog::Describe(engine::Fields<NotEnoughtStarsDialog>& fields) {
    fields.Inherit<Dialog>().Add("closeButton", &NotEnoughtStarsDialog::m_closeButton);
}

void NotEnoughtStarsDialog::Init() {
    BindButton(m_closeButton);
    // Win a level, take the star, follow the clue: in the order in which the player's language reads.
    if (IsPersian()) ReadStepsFromTheRight(*GetObject().Find("board"), {"cards", "star", "clue"});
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
    // The delay asked for is dropped, whoever calls.
    PlayButtonDialog::Close(0);
}
