// The score server's replies and the saved tournament record, each read as the tournament client reads it.

#include "online/tournament/TournamentData.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view reply = fuzz::Text(data, size);
    using namespace tournament_format;

    // "create_uid.php"
    IsUsableUid(reply);
    // What the client keeps of the others is saved with its own record.
    auto tournament = std::make_shared<TournamentData>();
    // "get_users_info.php"
    for (const std::string_view part : SplitReply(reply)) {
        if (std::optional<InternetUserData> player = ReadPlayer(part)) tournament->_allPlayersInfo.push_back(*player);
    }
    // "get_active_tournament_results.php": the uid, the seconds left, then rows.
    if (const std::vector<std::string_view> parts = SplitReply(reply); parts.size() >= 2) {
        tournament->_tournamentUid = parts[0];
        tournament->_tournamentTimeLeft = ReadSecondsLeft(parts[1]);
        tournament->_allPlayersTournamentData = ReadRows({parts.begin() + 2, parts.end()});
    }
    // "get_finished_tournament_results.php"
    ReadRows(SplitReply(reply));
    // "change_scores_count_in_tournament.php"
    ReadInteger(reply);
    ReadActiveTournaments(reply);

    TournamentControllerData client;
    client._tournamentDatas.push_back(tournament);
    if (!ReadControllerData(Write(client))) __builtin_trap();

    // What is saved under "tournament_txt" must read back as it was written.
    if (const std::optional<TournamentControllerData> saved = ReadControllerData(reply)) {
        const std::string written = Write(*saved);
        const std::optional<TournamentControllerData> again = ReadControllerData(written);
        if (!again || Write(*again) != written) __builtin_trap();
    }
    return 0;
}
