#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/Values.h"

/// The records of the tournament client: what is saved under "tournament_txt" and what the score server sends. They
/// are plain data; reading and writing them never throws, and a part that cannot be read is reported and skipped.

/// Stored as its number, sent by its name.
enum class TournamentType { Daily = 0 };

std::string_view TournamentTypeName(TournamentType type);
std::optional<TournamentType> TournamentTypeByName(std::string_view name);

template <>
inline constexpr std::string_view engine::kEnumNames<TournamentType> = "Daily";

/// One player as the server knows him.
struct InternetUserData {
    std::string player_uid;
    std::string name;
    /// A lower-case country code.
    std::string region;
    /// Non-zero when the player is banned.
    int ban = 0;
};

/// One row of a tournament's standings.
struct TournamentPlayerData {
    /// From 1; 999 for a banned other player; -1 before the first placing.
    int _number = -1;
    std::string tournament_id;
    std::string player_uid;
    std::string id;
    int scores = 0;
    /// Points added here that the server has not accepted yet.
    int scoresLocalDeltaCount = 0;
};

struct TournamentData {
    TournamentType _type = TournamentType::Daily;
    std::string _tournamentUid;
    /// Seconds; 0 once it has ended.
    float _tournamentTimeLeft = 0;
    /// The final results have been received.
    bool _tournamentFinished = false;
    TournamentPlayerData _playerData;
    /// Kept in place order.
    std::vector<TournamentPlayerData> _allPlayersTournamentData;
    std::vector<InternetUserData> _allPlayersInfo;
};

/// Everything that is saved.
struct TournamentControllerData {
    /// The player has come far enough for tournaments.
    bool _enabel = false;
    bool _wasShownChangeNameDialog = false;
    InternetUserData internetUserData;
    std::vector<std::shared_ptr<TournamentData>> _tournamentDatas;
};

namespace tournament_format {

inline constexpr int kBannedPlace = 999;
/// Taken when the server's time left cannot be read.
inline constexpr float kUnreadableTimeLeft = 100000;

/// Longer ids than this are not taken from the server.
inline constexpr std::size_t kLongestUid = 128;

std::string Write(const TournamentControllerData& data);
/// Whether a reply can stand as a player's id: UTF-8 of one line, with no "|" to break the replies it goes back into.
bool IsUsableUid(std::string_view uid);
/// None when the text is empty or is not such a record.
std::optional<TournamentControllerData> ReadControllerData(std::string_view text);

std::optional<TournamentPlayerData> ReadRow(std::string_view text);
/// With the region in lower case.
std::optional<InternetUserData> ReadPlayer(std::string_view text);

/// The parts of a reply between "|".
std::vector<std::string_view> SplitReply(std::string_view reply);
/// The rows that can be read; the others are reported.
std::vector<TournamentPlayerData> ReadRows(const std::vector<std::string_view>& parts);
/// "Daily_uid_seconds" entries joined by "|"; a bad entry is reported and skipped.
std::vector<TournamentData> ReadActiveTournaments(std::string_view reply);
/// A whole decimal integer, surrounding white space allowed.
std::optional<int> ReadInteger(std::string_view text);
/// A decimal number with a point; unreadable values give `kUnreadableTimeLeft`, negative ones 0.
float ReadSecondsLeft(std::string_view text);

}  // namespace tournament_format
