/*
 * Takes the play button over from the standings and offers two ways out: play, which removes the
 * standings as well, or close, which brings them back and returns the button to them.
 */
#include "online/tournament/TournamentInfoDialog.h"

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/util/Assert.h"
#include "engine/templates/Fields.h"
#include "online/tournament/TournamentDialog.h"
#include "story/map/MapBoard.h"

ENGINE_COMPONENT(TournamentInfoDialog);

namespace {

constexpr float kStandingsReturnTime = 0.5f;
constexpr int kPlayText = 1;

}  // namespace

void TournamentInfoDialog::Describe(engine::Fields<TournamentInfoDialog>& fields) {
    fields.Inherit<Dialog>().Add("closeButton", &TournamentInfoDialog::m_closeButton);
}

void TournamentInfoDialog::Init() {
    BindButton(m_closeButton);
    m_buttonPlay.Take(*this);
    // From the rules the player goes straight to a level.
    if (MapBoard* map = App().m_mapBoard; map && App().GetActiveBoard() == map) {
        map->SmoothChangePlayButtonTextToText(App().GetGameText(kPlayText));
    }
}

void TournamentInfoDialog::HandleButtonPress(engine::Object& gameObj) {
    if (m_buttonPlay.Is(gameObj)) {
        Close(0);
        // The standings are still there, moved aside, and would otherwise stay on the map when
        // play begins.
        if (Dialog* standings = App().GetDialog(DialogTypes::TOURNAMENT_DIALOG)) App().RemoveDialog(*standings);
        App().m_mapBoard->MakeClickPlayButtonAction();
    } else if (myassert(&gameObj == m_closeButton, "Not a button of the tournament rules")) {
        PlaySound("button_click");
        Close(0);
        // The cast relies on TournamentDialog being the class that registers under this dialog
        // type, as its constructor does.
        auto* standings = static_cast<TournamentDialog*>(App().GetDialog(DialogTypes::TOURNAMENT_DIALOG));
        if (!myassert(standings, "The rules were opened without the standings")) return;
        standings->MakeShowMovement(kStandingsReturnTime, 0, {});
        standings->WasShownAfterTournamentInfo();
    }
}

// The delay is dropped, so a caller that passes one still gets an immediate close.
void TournamentInfoDialog::Close(float /*delay*/) {
    PlayButtonDialog::Close(0);
}
