/*
 * Keeps one tournament's standings in step with the server and brings it to its end. Points are
 * added locally at once and uploaded one batch at a time; an accepted batch leads to fresh
 * standings, and standings lead to a request for names and bans. When the time runs out, the final
 * results are requested, after any upload under way and one last try for unsent points.
 * `_sendScoresCompleted` and `_waitForResponseFromServer` keep a second upload or results request
 * from starting beside the first. Replies come back through `WhileHeld`.
 */
#include "online/tournament/Tournament.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/util/Assert.h"
#include "online/tournament/TournamentController.h"
#include "online/tournament/WebClient.h"

namespace {

constexpr int kAttempts = 3;
/// A smaller difference from the server's time left is the way there, not a change.
constexpr float kTimeLeftTolerance = 5;

}  // namespace

Tournament::Tournament(TournamentController& controller, std::shared_ptr<::TournamentData> data)
    : TournamentData(std::move(data)), _tournamentController(controller) {}

// The pointer leads into the list of players, which `GetUsersInfoComplete` clears and refills, so
// it must not be kept across replies.
const InternetUserData* Tournament::GetPlayerInfoByUid(const std::string& uid) const {
    const auto& players = TournamentData->_allPlayersInfo;
    const auto found = std::ranges::find(players, uid, &InternetUserData::player_uid);
    return found == players.end() ? nullptr : &*found;
}

bool Tournament::IsAlive() const {
    return _tournamentController.Holds(*this);
}

/// A callback for a reply that does nothing once the tournament has been removed.
template <class... Args>
std::function<void(Args...)> Tournament::WhileHeld(void (Tournament::*method)(Args...)) {
    return [weak = weak_from_this(), method](Args... args) {
        // The lock fails when the object is gone. `IsAlive` covers one that was removed while
        // another shared pointer, such as the list copied for the controller's time walk, still
        // keeps it. Holding `self` also lets the method remove its own tournament and return
        // normally.
        if (const auto self = weak.lock(); self && self->IsAlive()) (self.get()->*method)(args...);
    };
}

void Tournament::Init() {
    // A finished tournament asks for nothing. One without rows whose time still runs asks for
    // nothing here either.
    if (TournamentData->_tournamentFinished) return;
    if (HasRows()) {
        TryGetTournamentData();
    } else if (TournamentData->_tournamentTimeLeft <= 0) {
        TryGetFinishedTournamentData();
    }
}

// Score points

void Tournament::AddScores(int points) {
    // The points count in the player's score right away and also in the unsent amount. With a
    // score of 100, winning 30 gives 130, of which 30 are unsent.
    TournamentData->_playerData.scores += points;
    TournamentData->_playerData.scoresLocalDeltaCount += points;
    TrySendLocalDataToServer();
}

void Tournament::TrySendLocalDataToServer() {
    const TournamentPlayerData& own = TournamentData->_playerData;
    // One upload runs at a time. Points won meanwhile, or before the player has a uid, stay in the
    // unsent amount.
    if (!_sendScoresCompleted || own.scoresLocalDeltaCount <= 0 || _tournamentController.GetUserUid().empty()) return;
    _sendScoresCompleted = false;
    WebClient::Request("change_scores_count_in_tournament.php",
                       {{"uid", _tournamentController.GetUserUid()},
                        {"delta", std::to_string(own.scoresLocalDeltaCount)},
                        {"tournament_uid", TournamentData->_tournamentUid}},
                       WhileHeld(&Tournament::AddScoresComplete), WhileHeld(&Tournament::EndUpload), kAttempts);
}

void Tournament::EndUpload() {
    _sendScoresCompleted = true;
    // Results that were held back for the upload are asked for now, whatever the server made of it.
    if (TournamentData->_tournamentTimeLeft <= 0 && !TournamentData->_tournamentFinished)
        TryGetFinishedTournamentData();
}

void Tournament::AddScoresComplete(const std::string& reply) {
    // A reply counts only while an upload is open, so one batch is not subtracted twice.
    if (_sendScoresCompleted) return;
    _sendScoresCompleted = true;
    const auto accepted = tournament_format::ReadInteger(reply);
    if (!myassert(accepted.has_value(), "Wrong delta from server " + reply)) return EndUpload();

    int& unsent = TournamentData->_playerData.scoresLocalDeltaCount;
    // Subtracted, not zeroed, because more may have been won since sending. If 30 were sent and 10
    // won meanwhile, 40 less 30 leaves 10 for the next upload.
    unsent -= *accepted;
    if (!myassert(unsent >= 0, "The server accepted more points than were sent")) unsent = 0;
    _tournamentController.Save();
    // After the end the running standings are no longer wanted; `EndUpload` goes on to the final
    // results.
    if (TournamentData->_tournamentTimeLeft <= 0) return EndUpload();
    TryGetTournamentData();
    // Points won while this upload ran go next; points that were turned down wait for the next round.
    if (*accepted > 0) TrySendLocalDataToServer();
}

// Running standings

void Tournament::TryGetTournamentData() {
    WebClient::Request("get_active_tournament_results.php",
                       {{"player_uid", _tournamentController.GetUserUid()},
                        {"tournament_uid", TournamentData->_tournamentUid},
                        {"tournament_name", std::string(TournamentTypeName(GetType()))}},
                       WhileHeld(&Tournament::GetTournamentDataComplete), WhileHeld(&Tournament::InitPlayerData),
                       kAttempts);
}

void Tournament::GetTournamentDataComplete(const std::string& reply) {
    const auto parts = tournament_format::SplitReply(reply);
    // An empty reply means that the server has no running standings to give, so the tournament
    // counts as over and its results are asked for.
    if (reply.empty()) {
        TournamentData->_tournamentTimeLeft = 0;
        _tournamentController.Save();
        TryGetFinishedTournamentData();
        return;
    }
    // A reply about another tournament ends this one's time, and its rows are not taken over.
    if (parts[0] != TournamentData->_tournamentUid) {
        TournamentData->_tournamentTimeLeft = 0;
        _tournamentController.Save();
        return;
    }
    if (parts.size() > 1) {
        const float timeLeft = tournament_format::ReadSecondsLeft(parts[1]);
        // With 100 s left here, a server value of 97 is ignored and the local countdown goes on; a
        // value of 80 replaces it.
        if (std::abs(timeLeft - TournamentData->_tournamentTimeLeft) > kTimeLeftTolerance) {
            TournamentData->_tournamentTimeLeft = timeLeft;
        }
    }
    // Rows start at the third part, after the uid and the time. The `min` keeps the start within
    // the list when the reply holds the uid alone.
    const std::vector<std::string_view> rows(parts.begin() + std::min<std::size_t>(2, parts.size()), parts.end());
    ParsePlayersTournamentData(tournament_format::ReadRows(rows), true);
    InitPlayerData();
}

void Tournament::InitPlayerData() {
    TournamentPlayerData& own = TournamentData->_playerData;
    auto& rows = TournamentData->_allPlayersTournamentData;
    const auto found = std::ranges::find(rows, _tournamentController.GetUserUid(), &TournamentPlayerData::player_uid);
    if (_tournamentController.GetUserUid().empty() || found == rows.end()) return;

    // The server's row does not hold the points that are still on their way to it.
    const int unsent = own.scoresLocalDeltaCount;
    if (unsent > 0 && !TournamentData->_tournamentFinished) {
        // The unsent count goes into the row before the row replaces `own`, or the copy would wipe
        // it out. A fresh row of 200 with 30 unsent shows 230. Final results are taken as they
        // are.
        found->scores += unsent;
        found->scoresLocalDeltaCount = unsent;
    }
    own = *found;
    SortingPlayerData();
}

void Tournament::ParsePlayersTournamentData(std::vector<TournamentPlayerData> rows, bool needGetUserInfo) {
    for (TournamentPlayerData& row : rows) row.tournament_id = TournamentData->_tournamentUid;
    // An empty list leaves the earlier standings in place.
    if (!rows.empty()) TournamentData->_allPlayersTournamentData = std::move(rows);
    _tournamentController.Save();
    SortingPlayerData();
    if (needGetUserInfo) TryGetUsersInfo();
}

void Tournament::SortingPlayerData() {
    auto& rows = TournamentData->_allPlayersTournamentData;
    std::ranges::sort(rows, std::greater<>(), &TournamentPlayerData::scores);
    TournamentPlayerData& own = TournamentData->_playerData;
    int place = 1;
    for (TournamentPlayerData& row : rows) {
        const InternetUserData* player = GetPlayerInfoByUid(row.player_uid);
        const bool mine = row.player_uid == own.player_uid && !own.player_uid.empty();
        // A banned player takes no place, so those below move up: scores of 300 (banned), 250 and
        // 200 give the last two places 1 and 2. The player's own row is numbered even under a ban.
        // Equal scores still get successive places.
        if (player && player->ban != 0 && !mine) {
            row._number = tournament_format::kBannedPlace;
            continue;
        }
        row._number = place++;
        if (mine) own._number = row._number;
    }
    _tournamentController.UpdateTournamentButtons();
    _tournamentController.Save();
}

// Names

void Tournament::TryGetUsersInfo() {
    std::string uids;
    for (const TournamentPlayerData& row : TournamentData->_allPlayersTournamentData) {
        if (!myassert(!row.player_uid.empty(), "A row of the standings has no player")) continue;
        if (!uids.empty()) uids += ',';
        uids += row.player_uid;
    }
    // The uids travel as one comma-separated list. No failure handler is needed, since the names
    // already held simply stay.
    WebClient::Request("get_users_info.php", {{"uids", uids}}, WhileHeld(&Tournament::GetUsersInfoComplete), nullptr,
                       kAttempts);
}

void Tournament::GetUsersInfoComplete(const std::string& reply) {
    // Checked before the list is cleared, so an empty reply does not cost the names and bans
    // already known.
    if (reply.empty()) return;
    auto& players = TournamentData->_allPlayersInfo;
    players.clear();
    for (const std::string_view part : tournament_format::SplitReply(reply)) {
        auto player = tournament_format::ReadPlayer(part);
        if (myassert(player.has_value(), "A player of the standings cannot be read")) players.push_back(*player);
    }
    _tournamentController.Save();
    // Bans arrive with the names.
    SortingPlayerData();
}

// The end

void Tournament::UpdateTournamentTime(float seconds) {
    if (_waitForResponseFromServer || TournamentData->_tournamentFinished) return;
    float& timeLeft = TournamentData->_tournamentTimeLeft;
    if (timeLeft <= 0) return;
    // The clock stops at zero: 3 s left less 5 gives 0, not -2. The check above lets this crossing
    // ask once; later ticks return early.
    timeLeft = std::max(0.0f, timeLeft - seconds);
    if (timeLeft <= 0) TryGetFinishedTournamentData();
}

void Tournament::TryGetFinishedTournamentData() {
    if (_waitForResponseFromServer || TournamentData->_tournamentFinished) return;
    // An upload under way asks for the results when it ends, however it ends.
    if (!_sendScoresCompleted) return;
    // Points still on their way get one last try first.
    const bool hasUnsent = TournamentData->_playerData.scoresLocalDeltaCount > 0;
    // The flag is set only when there is something to send, and then it lets one upload through.
    // When that upload ends, `EndUpload` comes back here, and the request goes out even if points
    // remain unsent. The checks made so far are those of `TrySendLocalDataToServer`, so the upload
    // does start and the return cannot strand the results.
    if (hasUnsent && !_tournamentController.GetUserUid().empty() && !std::exchange(_lastUploadTried, true)) {
        return TrySendLocalDataToServer();
    }
    _waitForResponseFromServer = true;
    WebClient::Request("get_finished_tournament_results.php",
                       {{"player_uid", _tournamentController.GetUserUid()},
                        {"tournament_uid", TournamentData->_tournamentUid},
                        {"tournament_name", std::string(TournamentTypeName(GetType()))},
                        {"was_member", HasRows() ? "True" : "False"}},
                       WhileHeld(&Tournament::GetTournamentFinishedDataComplete),
                       WhileHeld(&Tournament::FinishedResultsFailed), kAttempts);
}

void Tournament::FinishedResultsFailed() {
    // The next refresh of the running tournaments asks again.
    _waitForResponseFromServer = false;
}

void Tournament::GetTournamentFinishedDataComplete(const std::string& reply) {
    _waitForResponseFromServer = false;
    // Must be set before the rows are handled, because `InitPlayerData` reads it to leave unsent
    // points out of the final scores.
    TournamentData->_tournamentFinished = true;
    _tournamentController.Save();
    if (reply.empty()) return CheckNeedRemoveIfWithElapsedTime();

    auto rows = tournament_format::ReadRows(tournament_format::SplitReply(reply));
    // Whether the player made it into the results is theirs to say, whatever the last standings held.
    const std::string& uid = _tournamentController.GetUserUid();
    if (!uid.empty() && std::ranges::find(rows, uid, &TournamentPlayerData::player_uid) != rows.end()) {
        ParsePlayersTournamentData(std::move(rows), true);
        InitPlayerData();
        return;
    }
    // One who was in the standings and is not among the results has no place; he takes nobody else's.
    if (!TournamentData->_playerData.player_uid.empty()) return ParsePlayersTournamentData(std::move(rows), true);
    // Names wait until the player's own row is in place; asked for now, they would include the
    // player being replaced and miss this one.
    ParsePlayersTournamentData(std::move(rows), false);
    ReplaceLastPlayerDataWithYourOwn();
    SortingPlayerData();
    TryGetUsersInfo();
}

void Tournament::ReplaceLastPlayerDataWithYourOwn() {
    auto& rows = TournamentData->_allPlayersTournamentData;
    if (rows.empty()) {
        rows.push_back({1, TournamentData->_tournamentUid, _tournamentController.GetUserUid(), "1", 0, 0});
    } else {
        // The rows were sorted by the parse just before, so the last is the lowest. Its score
        // drops to 0, which keeps it at the bottom, and it becomes the player's own row.
        rows.back().player_uid = _tournamentController.GetUserUid();
        rows.back().scores = 0;
        rows.back().scoresLocalDeltaCount = 0;
    }
    TournamentData->_playerData = rows.back();
}

void Tournament::CheckNeedRemoveIfWithElapsedTime() {
    // With no results to show, a tournament in which the player scored nothing is dropped; one
    // with a score of 50 stays, marked finished.
    if (TournamentData->_tournamentTimeLeft <= 0 && TournamentData->_playerData.scores <= 0) {
        _tournamentController.RemoveTournament(*this);
    }
}
