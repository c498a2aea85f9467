/*
 * Gets the player an id from the score server, keeps his name there up to date, and opens or
 * closes the tournaments by his level. `CheckNeedRegistrationUser` is the entry: it sends a
 * waiting name, checks a stored player or registers a new one. Registration and renaming share
 * `_waitAnswerAfterRegistration`, so a rename is held back while either is under way. A finished
 * registration leads on to the level check and from there to the tournament list.
 */
#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "engine/base/Log.h"
#include "online/tournament/Tournament.h"
#include "online/tournament/TournamentController.h"
#include "online/tournament/WebClient.h"

namespace {

constexpr int kAttempts = 3;
constexpr std::string_view kDefaultNamePrefix = "Player ";

}  // namespace

void TournamentController::WasShowChangeNameDialog() {
    _tournamentControllerData._wasShownChangeNameDialog = true;
    Save();
}

void TournamentController::CheckNeedRegistrationUser() {
    if (!IsEnable()) return;
    // A waiting name goes before the identity check, but only once there is an id to attach it to.
    if (!m_wantedName.empty() && !GetUserUid().empty()) return ChangeUserName(m_wantedName);
    if (!GetUserName().empty()) {
        // A stored name means an earlier registration, so it is checked instead of repeated. The
        // check runs until one answer has come; a failed request clears just the waiting flag, so
        // a later call tries again.
        if (!_wasCheckUidAndName && !_waitAnswerAftersCheckUidAndName) CheckValidUidAndName();
        return;
    }
    if (!_waitAnswerAfterRegistration) RequestUid(GetUserName(), GetUserUid());
}

void TournamentController::RequestUid(const std::string& name, const std::string& uid) {
    _waitAnswerAfterRegistration = true;
    WebClient::Request(
        "create_uid.php", {{"name", name}, {"uid", uid}, {"region", CountryInfo::GetCountry()}},
        [this](const std::string& reply) { RegisterUserComplete(reply); },
        [this] { _waitAnswerAfterRegistration = false; }, kAttempts);
}

void TournamentController::RegisterUserComplete(const std::string& uid) {
    // Cleared first, because both the second `RequestUid` and `ChangeUserName` below depend on
    // this flag.
    _waitAnswerAfterRegistration = false;
    // An empty reply names nobody; the next refresh registers again.
    if (!tournament_format::IsUsableUid(uid)) {
        engine::LogWarning("The server gave no usable player id");
        return;
    }
    engine::Log("<color=green>[Server]:</color> register user {}.", uid);
    InternetUserData& user = _tournamentControllerData.internetUserData;
    user.player_uid = uid;
    // A new player takes two rounds. The first reply, say "57", gives the id and the name "Player
    // 57", which is sent back with that id; the second reply finds the name set and goes on to the
    // tournaments.
    if (user.name.empty()) {
        user.name = std::string(kDefaultNamePrefix) + uid;
        user.region = CountryInfo::GetCountry();
        RequestUid(user.name, uid);
    } else {
        // Registered: the tournaments can be looked up now, and a name chosen meanwhile can go.
        CheckNeedEnableTournament();
        if (!m_wantedName.empty()) ChangeUserName(m_wantedName);
    }
    Save();
}

void TournamentController::CheckValidUidAndName() {
    _waitAnswerAftersCheckUidAndName = true;
    WebClient::Request(
        "get_users_info.php", {{"uids", GetUserUid()}},
        [this](const std::string& reply) { CheckValidUidAndNameComplete(reply); },
        [this] { _waitAnswerAftersCheckUidAndName = false; }, kAttempts);
}

void TournamentController::CheckValidUidAndNameComplete(const std::string& reply) {
    _waitAnswerAftersCheckUidAndName = false;
    _wasCheckUidAndName = true;
    if (reply.empty()) {
        // The server does not know this player: he registers again, under the same name.
        for (const auto tournaments = ActiveTournament; const auto& tournament : tournaments) {
            // Each removal erases from `ActiveTournament`, which is why the loop walks a copy.
            RemoveTournament(*tournament);
        }
        // The empty id asks for a new one. The name is already set, so `RegisterUserComplete`
        // finishes in a single round.
        if (!_waitAnswerAfterRegistration) RequestUid(GetUserName(), "");
        return;
    }
    if (!GetUserName().empty()) ChangeUserName(GetUserName());
}

void TournamentController::ChangeUserName(const std::string& name) {
    if (!IsEnable()) return;
    // A name that cannot go now, with the server busy or away, goes with the next refresh.
    m_wantedName = name;
    if (_waitAnswerAfterRegistration || GetUserUid().empty()) return;
    _waitAnswerAfterRegistration = true;
    // The callback keeps its own copy of the name: `name` may refer to `m_wantedName`, which can
    // be changed or cleared before the reply arrives.
    WebClient::Request(
        "create_uid.php", {{"name", name}, {"uid", GetUserUid()}, {"region", CountryInfo::GetCountry()}},
        [this, name](const std::string& reply) { ChangeUserNameComplete(name, reply); },
        [this] { _waitAnswerAfterRegistration = false; }, kAttempts);
}

void TournamentController::ChangeUserNameComplete(const std::string& name, const std::string& reply) {
    _waitAnswerAfterRegistration = false;
    // The server confirms a rename by returning the player's own id. After any other reply the
    // wanted name stays and is sent again later.
    if (reply.empty() || reply != GetUserUid()) return;
    // If the player chose "Bob" while "Ann" was on its way, "Ann" is stored now and "Bob" keeps
    // waiting.
    if (m_wantedName == name) m_wantedName.clear();
    InternetUserData& user = _tournamentControllerData.internetUserData;
    user.name = name;
    user.region = CountryInfo::GetCountry();
    Save();
    UpdateUserNames();
}

void TournamentController::UpdateUserNames() {
    for (const auto tournaments = ActiveTournament; const auto& tournament : tournaments) {
        if (tournament->HasRows()) tournament->TryGetUsersInfo();
    }
}

void TournamentController::CheckNeedEnableTournament() {
    if (!IsEnable()) return;
    // Reaching the level is enough: with the limit at 35, level 34 drops all saved tournaments and
    // level 35 asks the server for the running ones.
    if (Profile().GetLinearLevel() < gLinearLevelForStartTournament) {
        _tournamentControllerData._enabel = false;
        Save();
        ClearTournamentsData();
        return;
    }
    _tournamentControllerData._enabel = true;
    Save();
    TryGetActiveTournaments();
}
