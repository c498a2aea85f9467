/*
 * Turns the tournament state into JSON and back, and reads the plain-text replies of the score
 * server. Saved data is strict: one unreadable value rejects the whole record around it, up to the
 * complete save, while a missing key keeps its default. Server lists are lenient: a bad entry is
 * asserted and skipped, and the rest is used. Replies are cut at '|', and entries of the running
 * tournaments again at '_'; the pieces are views into the reply, which must outlive them.
 */
#include "online/tournament/TournamentData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/util/Assert.h"
#include "engine/text/Unicode.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    // Blank text has no first character to keep. Past this point a last one is sure to exist.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

/// Missing keys leave the field as it is; a key of the wrong type makes the whole record unreadable.
class Reader {
public:
    // Keeps a reference, so the JSON value must outlive the reader.
    explicit Reader(const Json& object) : m_object(object) {}

    bool Good() const { return m_good; }

    template <class T>
    Reader& Take(const char* key, T& field) {
        const auto found = m_object.find(key);
        // After the first failure nothing more is read, so a chain of `Take` calls needs a single
        // `Good()` at its end.
        if (found == m_object.end() || !m_good) return *this;
        if constexpr (std::is_same_v<T, std::string>) {
            m_good = found->is_string();
        } else if constexpr (std::is_same_v<T, bool>) {
            m_good = found->is_boolean();
        } else if constexpr (std::is_same_v<T, int>) {
            // A fraction such as 2.5 or a number beyond 32 bits such as 3000000000 is refused
            // instead of being cut to fit.
            m_good = found->is_number_integer() && found->template get<std::int64_t>() >= INT32_MIN &&
                     found->template get<std::int64_t>() <= INT32_MAX;
        } else if constexpr (std::is_same_v<T, float>) {
            m_good = found->is_number() && std::isfinite(found->template get<double>());
        }
        if (m_good) field = found->template get<T>();
        return *this;
    }

    // Null can mean a missing key, which is allowed, or a wrong kind, which is a failure; `Good()`
    // tells the two apart.
    const Json* Child(const char* key, bool (Json::*isKind)() const noexcept) {
        const auto found = m_object.find(key);
        if (found == m_object.end() || !m_good) return nullptr;
        m_good = ((*found).*isKind)();
        return m_good ? &*found : nullptr;
    }

    void Fail() { m_good = false; }

private:
    const Json& m_object;
    bool m_good = true;
};

// The keys must match those in `RowFrom`. A key renamed on one side would read back as a default
// without any error.
Json RowJson(const TournamentPlayerData& row) {
    return {{"_number", row._number},       {"tournament_id", row.tournament_id},
            {"player_uid", row.player_uid}, {"id", row.id},
            {"scores", row.scores},         {"scoresLocalDeltaCount", row.scoresLocalDeltaCount}};
}

Json PlayerJson(const InternetUserData& player) {
    return {{"player_uid", player.player_uid}, {"name", player.name}, {"region", player.region}, {"ban", player.ban}};
}

std::optional<TournamentPlayerData> RowFrom(const Json& json) {
    // `find` on an array or a number finds nothing, so without this test such a value would pass
    // as a row of defaults.
    if (!json.is_object()) return std::nullopt;
    TournamentPlayerData row;
    Reader reader(json);
    reader.Take("_number", row._number)
        .Take("tournament_id", row.tournament_id)
        .Take("player_uid", row.player_uid)
        .Take("id", row.id)
        .Take("scores", row.scores)
        .Take("scoresLocalDeltaCount", row.scoresLocalDeltaCount);
    return reader.Good() ? std::optional(row) : std::nullopt;
}

std::optional<InternetUserData> PlayerFrom(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    InternetUserData player;
    Reader reader(json);
    reader.Take("player_uid", player.player_uid)
        .Take("name", player.name)
        .Take("region", player.region)
        .Take("ban", player.ban);
    if (!reader.Good()) return std::nullopt;
    // Regions are kept in lower case, "US" becoming "us". Only the letters A to Z are changed,
    // whatever the locale.
    std::ranges::transform(player.region, player.region.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return player;
}

template <class T, class Read>
bool ReadList(Reader& reader, const char* key, std::vector<T>& list, Read read) {
    const Json* array = reader.Child(key, &Json::is_array);
    // A missing array is an empty list and succeeds; a key that is not an array has already failed
    // the reader.
    if (!array) return reader.Good();
    for (const Json& item : *array) {
        auto value = read(item);
        // One bad item rejects the list. The reader stays good in that case, so callers must test
        // this result as well as `Good()`.
        if (!value) return false;
        list.push_back(std::move(*value));
    }
    return true;
}

std::optional<TournamentData> TournamentFrom(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    TournamentData data;
    Reader reader(json);
    int type = 0;
    reader.Take("_type", type)
        .Take("_tournamentUid", data._tournamentUid)
        .Take("_tournamentTimeLeft", data._tournamentTimeLeft)
        .Take("_tournamentFinished", data._tournamentFinished);
    // A missing type counts as 0. Any number other than the daily one makes the record unreadable.
    if (type != static_cast<int>(TournamentType::Daily)) reader.Fail();
    // A negative stored time is read as an ended tournament.
    data._tournamentTimeLeft = std::max(0.0f, data._tournamentTimeLeft);
    if (const Json* own = reader.Child("_playerData", &Json::is_object)) {
        auto row = RowFrom(*own);
        // A missing own row keeps the default, while an unreadable one rejects the tournament.
        row ? void(data._playerData = *row) : reader.Fail();
    }
    if (!ReadList(reader, "_allPlayersTournamentData", data._allPlayersTournamentData, RowFrom) ||
        !ReadList(reader, "_allPlayersInfo", data._allPlayersInfo, PlayerFrom) || !reader.Good()) {
        return std::nullopt;
    }
    return data;
}

std::optional<Json> ParseJson(std::string_view text) {
    // With exceptions off, broken text yields a discarded value, which becomes an empty result
    // here.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

}  // namespace

std::string_view TournamentTypeName(TournamentType type) {
    switch (type) {
        case TournamentType::Daily: return "Daily";
    }
    return {};
}

// The inverse of `TournamentTypeName`, for the names in server replies. The match is exact, so
// "daily" gives nothing.
std::optional<TournamentType> TournamentTypeByName(std::string_view name) {
    if (name == "Daily") return TournamentType::Daily;
    return std::nullopt;
}

namespace tournament_format {

// Writes the keys that `ReadControllerData` reads, with the type as a number, unlike the server's
// replies, which name it.
std::string Write(const TournamentControllerData& data) {
    Json tournaments = Json::array();
    for (const auto& tournament : data._tournamentDatas) {
        Json rows = Json::array();
        for (const auto& row : tournament->_allPlayersTournamentData) rows.push_back(RowJson(row));
        Json players = Json::array();
        for (const auto& player : tournament->_allPlayersInfo) players.push_back(PlayerJson(player));
        tournaments.push_back({{"_type", static_cast<int>(tournament->_type)},
                               {"_tournamentUid", tournament->_tournamentUid},
                               {"_tournamentTimeLeft", tournament->_tournamentTimeLeft},
                               {"_tournamentFinished", tournament->_tournamentFinished},
                               {"_playerData", RowJson(tournament->_playerData)},
                               {"_allPlayersTournamentData", std::move(rows)},
                               {"_allPlayersInfo", std::move(players)}});
    }
    const Json json = {{"_enabel", data._enabel},
                       {"_wasShownChangeNameDialog", data._wasShownChangeNameDialog},
                       {"internetUserData", PlayerJson(data.internetUserData)},
                       {"_tournamentDatas", std::move(tournaments)}};
    // Text from the server that is not UTF-8 is saved with stand-ins rather than not at all.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsUsableUid(std::string_view uid) {
    // The length is counted in bytes, so a two-byte letter counts twice. The encoding is checked
    // before the text is decoded below.
    if (uid.empty() || uid.size() > kLongestUid || !engine::IsValidUtf8(uid)) return false;
    // A '|' inside an id would be taken for a separator when a reply is split.
    return std::ranges::none_of(engine::DecodeUtf8(uid), [](char32_t c) { return engine::IsControl(c) || c == '|'; });
}

std::optional<TournamentControllerData> ReadControllerData(std::string_view text) {
    const auto json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    TournamentControllerData data;
    Reader reader(*json);
    reader.Take("_enabel", data._enabel).Take("_wasShownChangeNameDialog", data._wasShownChangeNameDialog);
    if (const Json* user = reader.Child("internetUserData", &Json::is_object)) {
        auto player = PlayerFrom(*user);
        player ? void(data.internetUserData = *player) : reader.Fail();
    }
    std::vector<TournamentData> tournaments;
    if (!ReadList(reader, "_tournamentDatas", tournaments, TournamentFrom) || !reader.Good()) return std::nullopt;
    for (auto& tournament : tournaments) {
        // Each record moves into shared ownership so that a `Tournament` can work on the saved
        // record itself.
        data._tournamentDatas.push_back(std::make_shared<TournamentData>(std::move(tournament)));
    }
    return data;
}

std::optional<TournamentPlayerData> ReadRow(std::string_view text) {
    const auto json = ParseJson(text);
    return json ? RowFrom(*json) : std::nullopt;
}

std::optional<InternetUserData> ReadPlayer(std::string_view text) {
    const auto json = ParseJson(text);
    return json ? PlayerFrom(*json) : std::nullopt;
}

std::vector<std::string_view> SplitReply(std::string_view reply) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t bar = reply.find('|', start);
        // Empty parts are kept: "a||b" gives "a", "" and "b", and an empty reply gives one empty
        // part.
        parts.push_back(reply.substr(start, bar == reply.npos ? reply.npos : bar - start));
        if (bar == reply.npos) return parts;
        start = bar + 1;
    }
}

std::vector<TournamentPlayerData> ReadRows(const std::vector<std::string_view>& parts) {
    std::vector<TournamentPlayerData> rows;
    for (const std::string_view part : parts) {
        auto row = Trim(part).empty() ? std::nullopt : ReadRow(part);
        // Blank and unreadable parts are dropped, so the rows can be fewer than the parts and
        // their positions need not match.
        if (myassert(row.has_value(), "A row of the standings cannot be read")) rows.push_back(std::move(*row));
    }
    return rows;
}

std::vector<TournamentData> ReadActiveTournaments(std::string_view reply) {
    std::vector<TournamentData> tournaments;
    if (Trim(reply).empty()) return tournaments;
    for (const std::string_view entry : SplitReply(Trim(reply))) {
        std::vector<std::string_view> pieces;
        for (std::size_t start = 0;;) {
            const std::size_t cut = entry.find('_', start);
            pieces.push_back(entry.substr(start, cut == entry.npos ? entry.npos : cut - start));
            if (cut == entry.npos) break;
            start = cut + 1;
        }
        // An entry is type, id and seconds: "Daily_812_3600" is daily tournament 812 with an hour
        // left. Pieces after the third are ignored.
        const auto type = pieces.size() >= 3 ? TournamentTypeByName(pieces[0]) : std::nullopt;
        const auto seconds = type ? ReadInteger(pieces[2]) : std::nullopt;
        // Seconds exist only if the type was known and there were at least three pieces, so
        // `pieces[1]` and `*type` can be used from here on.
        if (!myassert(seconds.has_value() && !pieces[1].empty(), "A running tournament cannot be read")) continue;
        TournamentData& data = tournaments.emplace_back();
        data._type = *type;
        data._tournamentUid = pieces[1];
        data._tournamentTimeLeft = static_cast<float>(std::max(0, *seconds));
    }
    return tournaments;
}

std::optional<int> ReadInteger(std::string_view text) {
    text = Trim(text);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: " 12 " gives 12, while "12a", "+5" and a value too large
    // for an int give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

float ReadSecondsLeft(std::string_view text) {
    text = Trim(text);
    double seconds = 0;
    // The fixed format takes no exponent: "1e3" stops at the 'e' and counts as unreadable. "inf"
    // does parse, which is why finiteness is tested too.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), seconds, std::chars_format::fixed);
    if (!myassert(!text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(seconds),
                  "The time left of a tournament cannot be read")) {
        return kUnreadableTimeLeft;
    }
    // Negative time becomes 0, an ended tournament, and very large values are capped at 1e9.
    return static_cast<float>(std::clamp(seconds, 0.0, 1e9));
}

}  // namespace tournament_format
