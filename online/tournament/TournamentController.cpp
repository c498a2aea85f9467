/*
 * Owns the list of joined tournaments, stores it on the device and drives it from the engine's
 * callbacks. `Load` builds the tournaments from the stored record, and `Init` must run before
 * updates, focus changes or time have an effect. A refresh then comes from the timer or from a
 * return to the game.
 */
#include "online/tournament/TournamentController.h"

#include "core/app/Game.h"
#include "core/util/Assert.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/templates/Fields.h"
#include "online/tournament/Tournament.h"
#include "online/tournament/WebClient.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

ENGINE_COMPONENT(TournamentController);

namespace {

constexpr std::string_view kSaveKey = "tournament_txt";

}  // namespace

void TournamentController::Describe(engine::Fields<TournamentController>& /*fields*/) {}

bool TournamentController::IsEnable() {
    return Game::Settings().tournaments;
}

void TournamentController::Load() {
    auto stored = tournament_format::ReadControllerData(engine::Device().GetStore().Get(kSaveKey));
    if (!stored) {
        // Nothing stored yet, or a record that cannot be read, which is as good as none.
        Save();
        return;
    }
    _tournamentControllerData = std::move(*stored);
    ActiveTournament.clear();
    for (const auto& data : _tournamentControllerData._tournamentDatas) {
        // Each tournament shares its data with the controller's record, so whatever it changes is
        // what `Save` writes.
        ActiveTournament.push_back(std::make_shared<Tournament>(*this, data));
    }
}

void TournamentController::Save() {
    if (!IsEnable()) return;
    // Writes the whole record, not just the tournament that changed.
    myassert(engine::Device().GetStore().Set(kSaveKey, tournament_format::Write(_tournamentControllerData)),
             "The tournaments could not be saved");
}

void TournamentController::Init() {
    if (!IsEnable()) return;
    _wasInit = true;
    CheckNeedRegistrationUser();
}

void TournamentController::UpdateTournamentsInfo() {
    if (!IsEnable() || !_wasInit) return;
    // Elapsed tournaments go first, so that the later steps deal with what is left. Without a uid
    // no tournament is enabled.
    RemoveTournamentWithElapsedTime();
    CheckNeedRegistrationUser();
    if (!GetUserUid().empty()) CheckNeedEnableTournament();
    SendLocalDataToServer();
}

void TournamentController::OnFocus(bool hasFocus) {
    if (!IsEnable() || !_wasInit) return;
    // The start-up refresh has just run; a real return from the background refreshes again.
    if (hasFocus && std::exchange(m_focusWasLost, false)) UpdateTournamentsInfo();
    if (!hasFocus) m_focusWasLost = true;
}

void TournamentController::OnUpdate() {
    if (!IsEnable() || !_wasInit) return;
    // Runs each frame, ahead of the timer's early return, so requests are not held to the refresh
    // interval.
    WebClient::Update();
    // Unscaled time keeps the refresh going while the game's time is slowed or stopped.
    _leftTimeToSendRequest -= engine::Time().UnscaledDelta();
    if (_leftTimeToSendRequest > 0) return;
    _leftTimeToSendRequest = TimeToSendRequest;
    UpdateTournamentsInfo();
}

void TournamentController::UpdateTournamentTime(float seconds) {
    if (!IsEnable() || !_wasInit) return;
    // A removal in the middle ends the walk's tournament, not the walk.
    for (const auto tournaments = ActiveTournament; const auto& tournament : tournaments) {
        if (Holds(*tournament)) tournament->UpdateTournamentTime(seconds);
    }
}

void TournamentController::OnDestroy() {
    WebClient::Reset();
}
