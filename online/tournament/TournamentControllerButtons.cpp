/*
 * Matches the map's tournament buttons to the saved tournament records. Callers ask which prefabs
 * are missing and which buttons have lost their record; the functions here create and destroy no
 * objects and change only the list of references. A reference can outlast its button until the
 * list is cleaned after a scene load, so lookups go through `ButtonOf`, which yields null for it.
 */
#include "core/util/Assert.h"
#include "engine/scene/Object.h"
#include "online/tournament/Tournament.h"
#include "online/tournament/TournamentButtonAbstract.h"
#include "online/tournament/TournamentController.h"

namespace {

TournamentButtonAbstract* ButtonOf(const engine::Ref<engine::Object>& object) {
    return object ? object->Get<TournamentButtonAbstract>() : nullptr;
}

}  // namespace

std::vector<std::string> TournamentController::GetButtonsPrefabToCreate() const {
    std::vector<std::string> prefabs;
    for (const auto& data : _tournamentControllerData._tournamentDatas) {
        if (GetTournamentButtonByType(data->_type)) continue;
        const std::string prefab = GetTournamentButtonPrefabByType(data->_type);
        // Two records of one type share a prefab, so it is listed once. A type without a prefab
        // gives an empty path and is left out.
        if (!prefab.empty() && std::ranges::find(prefabs, prefab) == prefabs.end()) prefabs.push_back(prefab);
    }
    return prefabs;
}

std::string TournamentController::GetTournamentButtonPrefabByType(TournamentType type) {
    return type == TournamentType::Daily ? "Prefabs/interface/tournament_icon" : "";
}

void TournamentController::AddTournamentButton(engine::Object& button) {
    const auto* added = button.Get<TournamentButtonAbstract>();
    // The assertion's result guards the `Type()` call after it. A second button of a type is
    // ignored, so the lookup by type has one answer.
    if (!myassert(added, "A tournament button without its component") || GetTournamentButtonByType(added->Type())) {
        return;
    }
    _tournamentButtons.emplace_back(&button);
}

std::vector<engine::Object*> TournamentController::GetButtonsToRemove() const {
    std::vector<engine::Object*> gone;
    for (const auto& object : _tournamentButtons) {
        const TournamentButtonAbstract* button = ButtonOf(object);
        if (!button) continue;
        const Tournament* shown = button->GetTournament();
        const bool saved = std::ranges::any_of(_tournamentControllerData._tournamentDatas, [&](const auto& data) {
            // A button bound to a tournament needs that very record: if a new daily tournament has
            // replaced the old one, the button still showing the old one is listed although the
            // type matches. An unbound button is kept by any record of its type.
            return shown ? data == shown->TournamentData : data->_type == button->Type();
        });
        if (!saved) gone.push_back(object.Get());
    }
    return gone;
}

void TournamentController::RemoveTournamentButton(engine::Object& button) {
    std::erase_if(_tournamentButtons, [&](const auto& object) { return object.Get() == &button; });
}

void TournamentController::WasLoadedScene() {
    RemoveDestroyedTournamentButtons();
}

void TournamentController::RemoveDestroyedTournamentButtons() {
    std::erase_if(_tournamentButtons, [](const auto& object) { return !ButtonOf(object); });
}

void TournamentController::ClearButtonListForBuildTest() {
    _tournamentButtons.clear();
}

void TournamentController::UpdateTournamentButtons() {
    // The loop runs over a copy, so a button that changes the list while updating does not
    // invalidate the iteration.
    for (const auto buttons = _tournamentButtons; const auto& object : buttons) {
        if (TournamentButtonAbstract* button = ButtonOf(object)) button->UpdateButton();
    }
}

TournamentButtonAbstract* TournamentController::GetTournamentButtonByType(TournamentType type) const {
    for (const auto& object : _tournamentButtons) {
        if (TournamentButtonAbstract* button = ButtonOf(object); button && button->Type() == type) return button;
    }
    return nullptr;
}
