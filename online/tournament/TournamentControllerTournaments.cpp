/*
 * Keeps the joined tournaments in step with the server and hands out their scores and prizes. Each
 * tournament lives twice, as a saved record in `_tournamentDatas` and as a `Tournament` in
 * `ActiveTournament` that shares the record, so removals must touch both lists. A refresh marks
 * missing tournaments as ended, adds new kinds, copies the remaining time, and then initialises
 * the tournaments and asks the map for buttons. Loops that call into tournaments walk a copy of
 * the list, since those calls may change it.
 */
#include "core/app/GameApp.h"
#include "core/board/BaseBoard.h"
#include "core/util/Assert.h"
#include "online/tournament/Tournament.h"
#include "online/tournament/TournamentController.h"
#include "online/tournament/WebClient.h"
#include "story/map/MapBoard.h"

namespace {

constexpr int kAttempts = 3;
constexpr int kLastRewardedPlace = 10;

}  // namespace

Tournament* TournamentController::GetTournamentByType(TournamentType type) const {
    if (!IsEnable()) return nullptr;
    const auto found = std::ranges::find(ActiveTournament, type, &Tournament::GetType);
    return found == ActiveTournament.end() ? nullptr : found->get();
}

bool TournamentController::AddScores(TournamentType type, int points, bool needUpdateButton) {
    Tournament* tournament = GetTournamentByType(type);
    // An ended tournament takes no more points, though it can stay in the list until it is
    // removed.
    if (!tournament || tournament->GetTournamentTimeLeft() <= 0) return false;
    tournament->AddScores(points);
    Save();
    if (needUpdateButton) UpdateTournamentButtons();
    return true;
}

bool TournamentController::IsPlayerInTournament(TournamentType type) const {
    const Tournament* tournament = GetTournamentByType(type);
    // Without this test an unregistered player would match a row whose id is empty.
    if (!tournament || GetUserUid().empty()) return false;
    return std::ranges::find(tournament->GetAllPlayersTournamentData(), GetUserUid(),
                             &TournamentPlayerData::player_uid) != tournament->GetAllPlayersTournamentData().end();
}

// Compares addresses, so it also answers for a tournament that was replaced by another of the same
// type and id.
bool TournamentController::Holds(const Tournament& tournament) const {
    return std::ranges::any_of(ActiveTournament, [&](const auto& active) { return active.get() == &tournament; });
}

void TournamentController::SendLocalDataToServer() {
    if (!IsEnable() || GetUserUid().empty()) return;
    for (const auto tournaments = ActiveTournament; const auto& tournament : tournaments) {
        tournament->TrySendLocalDataToServer();
    }
}

void TournamentController::TryGetActiveTournaments() {
    if (!IsEnable()) return;
    WebClient::Request(
        "get_active_tournaments.php", {{"player_uid", GetUserUid()}},
        [this](const std::string& reply) { GetActiveTournamentsComplete(reply); },
        [this] {
            // When the request fails, the tournaments already held are still initialised and get
            // their buttons.
            InitActiveTournaments();
            TryCreateTournamentButtons();
        },
        kAttempts);
}

void TournamentController::GetActiveTournamentsComplete(const std::string& reply) {
    const std::vector<TournamentData> loaded = tournament_format::ReadActiveTournaments(reply);
    // The order matters: ended records are marked before new ones join, and the time update
    // expects every loaded type to have an active tournament, which `AddNewTournaments` ensures.
    CompareSavedTournamentsWithLoaded(loaded);
    AddNewTournaments(loaded);
    UpdateTimeAndFinishedStayForTournaments(loaded);
    InitActiveTournaments();
    TryCreateTournamentButtons();
}

void TournamentController::CompareSavedTournamentsWithLoaded(const std::vector<TournamentData>& loaded) {
    for (const auto& saved : _tournamentControllerData._tournamentDatas) {
        const bool running = std::ranges::any_of(loaded, [&](const TournamentData& data) {
            return data._type == saved->_type && data._tournamentUid == saved->_tournamentUid;
        });
        // The record is not erased here. Zero time marks the tournament as ended, so its result
        // can still be shown and its points kept.
        if (!running) saved->_tournamentTimeLeft = 0;
    }
    Save();
}

void TournamentController::AddNewTournaments(const std::vector<TournamentData>& loaded) {
    for (const TournamentData& data : loaded) {
        // One tournament of a type is active at a time. While an ended one is still held, a new
        // one of that type is skipped and joins at a refresh after the old one is removed. A
        // second entry of the same type in one reply is skipped too.
        if (std::ranges::find(ActiveTournament, data._type, &Tournament::GetType) != ActiveTournament.end()) continue;
        AddTournament(std::make_shared<TournamentData>(data));
    }
    Save();
}

void TournamentController::AddTournament(std::shared_ptr<TournamentData> data) {
    // Both lists get the same pointer, so changes made through the `Tournament` reach the next
    // save. The copy must come before the move below.
    _tournamentControllerData._tournamentDatas.push_back(data);
    ActiveTournament.push_back(std::make_shared<Tournament>(*this, std::move(data)));
}

void TournamentController::UpdateTimeAndFinishedStayForTournaments(const std::vector<TournamentData>& loaded) {
    for (const TournamentData& data : loaded) {
        const auto found = std::ranges::find(ActiveTournament, data._type, &Tournament::GetType);
        if (!myassert(found != ActiveTournament.end())) continue;
        // Only the same tournament takes the server's clock; another one of the kind waits for its end.
        if ((*found)->TournamentData->_tournamentUid == data._tournamentUid) {
            (*found)->TournamentData->_tournamentTimeLeft = data._tournamentTimeLeft;
        }
    }
    Save();
}

void TournamentController::InitActiveTournaments() {
    for (const auto tournaments = ActiveTournament; const auto& tournament : tournaments) {
        // An earlier `Init` in this loop may have removed a later tournament; the copy keeps that
        // object alive, and this test skips it.
        if (Holds(*tournament)) tournament->Init();
    }
}

void TournamentController::TryCreateTournamentButtons() {
    MapBoard* map = Globals::gGameApp ? App().m_mapBoard.Get() : nullptr;
    // Buttons are requested only while the map is the active board and at least one prefab is
    // missing.
    if (!map || App().GetActiveBoard() != map || GetButtonsPrefabToCreate().empty()) return;
    map->InitTournamentIcons();
}

void TournamentController::RemoveTournament(Tournament& tournament) {
    // The lists may hold the last owners of the tournament, and the argument is still used after
    // the first erase. This pointer keeps it alive to the end of the call.
    const auto keep = tournament.shared_from_this();
    std::erase(_tournamentControllerData._tournamentDatas, tournament.TournamentData);
    std::erase_if(ActiveTournament, [&](const auto& active) { return active.get() == &tournament; });
    // The icons are checked after both erases, so the map no longer finds the removed record.
    if (Globals::gGameApp && App().m_mapBoard) App().m_mapBoard->CheckNeedRemoveTournamentIcons();
    // Asks again at once, because a new tournament of this type may have been waiting for the
    // place.
    TryGetActiveTournaments();
    Save();
}

void TournamentController::RemoveTournamentWithElapsedTime() {
    auto& saved = _tournamentControllerData._tournamentDatas;
    // Walks backwards, so an erase does not shift the records still to be visited.
    for (auto record = saved.size(); record-- > 0;) {
        const auto data = saved[record];
        // An ended tournament in which the player scored is kept: with no time left, 12 points
        // stay and 0 points go.
        if (data->_tournamentTimeLeft > 0 || data->_playerData.scores > 0) continue;
        saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(record));
        std::erase_if(ActiveTournament, [&](const auto& active) { return active->TournamentData == data; });
    }
    Save();
}

void TournamentController::ClearTournamentsData() {
    _tournamentControllerData._tournamentDatas.clear();
    ActiveTournament.clear();
    Save();
}

std::vector<TournamentRewardedData> TournamentController::GetTournamentRewardInfos(TournamentType type, int place) {
    using Kind = TournamentRewardedData::Kind;
    if (type != TournamentType::Daily || place < 1 || place > kLastRewardedPlace) return {};
    struct Row {
        int unlimitedSeconds, coins, boosters;
    };
    constexpr Row kRows[] = {{10800, 10000, 3}, {7200, 5000, 2}, {3600, 3000, 1}};
    // Places 4 to 10 share one row. Second place gets 7200 seconds, 5000 coins and 2 of each
    // booster, five entries in all; seventh gets 1000 coins and 1 of each booster, four entries,
    // as the zero time is left out.
    const Row row = place <= 3 ? kRows[place - 1] : Row{0, 1000, 1};
    std::vector<TournamentRewardedData> rewards;
    if (row.unlimitedSeconds > 0) rewards.push_back({Kind::UnlimFreStart, row.unlimitedSeconds, 0});
    rewards.push_back({Kind::Coin, 0, row.coins});
    for (const Kind kind : {Kind::StartMagnet, Kind::StartRocket, Kind::StartShield})
        rewards.push_back({kind, 0, row.boosters});
    return rewards;
}

void TournamentController::GiveReward(const std::vector<TournamentRewardedData>& /*rewards*/) {
    // The chapter gift dialog grants a place's prizes.
    myassert(false, "Tournament prizes are granted by the gift dialog");
}
