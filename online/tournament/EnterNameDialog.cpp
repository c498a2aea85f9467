/*
 * Lets the player edit the tournament name and passes it to the tournament controller. Typed text
 * is filtered at each change, and the continue button sends it if it is long enough. Closing
 * brings the map's points back, while continuing can lead on to the standings.
 */
#include "online/tournament/EnterNameDialog.h"

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/text/Formatting.h"
#include "core/util/Assert.h"
#include "engine/templates/Fields.h"
#include "engine/ui/InputField.h"
#include "online/tournament/TournamentController.h"
#include "story/map/MapBoard.h"

ENGINE_COMPONENT(EnterNameDialog);

namespace {

constexpr float kStandingsDelay = 0.5f;
constexpr float kSceneReturnDelay = 0.4f;
/// A shorter name is not sent.
constexpr std::size_t kShortestName = 2;

std::size_t CodePoints(std::string_view text) {
    // Counts the bytes that do not continue a UTF-8 character, so a letter of two bytes such as
    // "é" counts as 1 and is too short by itself.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void EnterNameDialog::Describe(engine::Fields<EnterNameDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("closeButton", &EnterNameDialog::m_closeButton)
        .Add("continueButton", &EnterNameDialog::m_continueButton)
        .Add("inputField", &EnterNameDialog::m_inputField);
}

void EnterNameDialog::Init(bool needCreateTournamentDialog) {
    m_needCreateTournamentDialog = needCreateTournamentDialog;
    if (const TournamentController* controller = App().m_tournamentController.Get()) {
        m_userName = controller->GetUserName();
    }
    // Set before the listener is added, so filling in the old name does not count as typing.
    m_inputField->SetText(m_userName);
    m_inputField->OnChange().Add(*this, [this](const std::string& typed) { OnChangeUserName(typed); });
    m_inputField->Activate();
    BindButtons({m_closeButton.Get(), m_continueButton.Get()});
}

void EnterNameDialog::OnChangeUserName(const std::string& typed) {
    const std::string kept = CommonFunctions::ReturnNoSpecialCharacters(typed);
    // Written back only on a difference, so setting the filtered text does not set off another
    // round.
    if (kept != typed) m_inputField->SetText(kept);
}

void EnterNameDialog::HandleButtonPress(engine::Object& gameObj) {
    PlaySound("button_click");
    if (&gameObj == m_closeButton) {
        Close(0);
        // The map hid its points for the tournament; they come back when the player turns away from it.
        if (MapBoard* map = App().m_mapBoard)
            map->ShowActionPointsAndPersonsOnBack(kSceneReturnDelay, kSceneReturnDelay);
        return;
    }
    if (!myassert(&gameObj == m_continueButton, "Not a button of the name dialog")) return;
    Close(0);
    TournamentController* controller = App().m_tournamentController.Get();
    if (!controller) return;
    // Noted even when the name is too short to be sent.
    controller->WasShowChangeNameDialog();
    const std::string& typed = m_inputField->Text();
    if (CodePoints(typed) >= kShortestName) {
        controller->ChangeUserName(typed);
        m_userName = typed;
    }
    if (m_needCreateTournamentDialog) {
        // The name is captured by value, since the dialog is already closed when the delay ends.
        // After a short entry it is still the earlier name.
        App().After(kStandingsDelay, [name = m_userName] { App().CreateTournamentDialog(name); });
    }
}
