/*
 * Feeds the parsers of server replies and of the saved record both good and damaged text. Replies
 * are read leniently, so a bad entry is dropped and the others stay, while a saved record is taken
 * whole or not at all. Single numbers and uids either pass a strict check or are rejected.
 */
#include <gmock/gmock.h>

#include "online/tournament/TournamentData.h"

namespace {

using namespace tournament_format;

TEST(TournamentFormatTest, ARunningTournamentNeedsAKnownKindAUidAndWholeSeconds) {
    // Only t1 and t5 are kept. t2 has no time, Weekly is not a known kind and "soon" is not a
    // number, while -4 is readable and is raised to 0.
    const auto tournaments = ReadActiveTournaments("Daily_t1_3600|Daily_t2|Weekly_t3_10|Daily_t4_soon|Daily_t5_-4");
    ASSERT_EQ(tournaments.size(), 2);
    EXPECT_EQ(tournaments[0]._tournamentUid, "t1");
    EXPECT_EQ(tournaments[0]._tournamentTimeLeft, 3600);
    EXPECT_EQ(tournaments[1]._tournamentUid, "t5");
    EXPECT_EQ(tournaments[1]._tournamentTimeLeft, 0);
    EXPECT_THAT(ReadActiveTournaments(""), testing::IsEmpty());
}

TEST(TournamentFormatTest, RowsThatCannotBeReadAreSkippedAndTheRestKept) {
    // Dropped are the empty part, the row whose scores are text, the array and the broken JSON.
    // The last row has only an id and still counts, its other fields keeping their defaults.
    const auto rows = ReadRows(SplitReply(R"({"player_uid":"a","scores":4}||{"scores":"many"}|[1]|{oops|{"id":"7"})"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].player_uid, "a");
    EXPECT_EQ(rows[0].scores, 4);
    EXPECT_EQ(rows[0]._number, -1);
    EXPECT_EQ(rows[1].id, "7");
}

TEST(TournamentFormatTest, NumbersFromTheServerAreReadStrictly) {
    // White space around the number is allowed, but other text after it is not.
    EXPECT_EQ(ReadInteger(" 3\n"), 3);
    EXPECT_EQ(ReadInteger("3 points"), std::nullopt);
    EXPECT_EQ(ReadInteger(""), std::nullopt);
    EXPECT_EQ(ReadSecondsLeft("90.5"), 90.5f);
    EXPECT_EQ(ReadSecondsLeft("90,5"), kUnreadableTimeLeft);
    EXPECT_EQ(ReadSecondsLeft("inf"), kUnreadableTimeLeft);
    // A negative time is readable and becomes 0, unlike text that is no finite number.
    EXPECT_EQ(ReadSecondsLeft("-3"), 0);
}

TEST(TournamentFormatTest, OnlyOneLineOfUtf8StandsAsAPlayersId) {
    // A bar would split the uid when a reply is taken apart, and 200 characters are too many.
    // Letters outside ASCII are fine as long as they are valid UTF-8.
    for (const auto& [uid, usable] : std::vector<std::pair<std::string, bool>>{{"p1001", true},
                                                                               {"Spieler_ß", true},
                                                                               {"", false},
                                                                               {"p1|p2", false},
                                                                               {"p1\n", false},
                                                                               {"\xff\xfe", false},
                                                                               {std::string(200, 'p'), false}}) {
        EXPECT_EQ(IsUsableUid(uid), usable) << uid;
    }
    // A name that is not UTF-8 cannot stop the record from being saved.
    TournamentControllerData data;
    // The byte 0xff never occurs in UTF-8. The record only has to be readable again, and the name
    // need not come back unchanged.
    data.internetUserData.name = "Mira\xff";
    EXPECT_TRUE(ReadControllerData(Write(data)));
}

TEST(TournamentFormatTest, TheSavedRecordComesBackWholeAndABrokenOneCountsAsNone) {
    TournamentControllerData data;
    data._enabel = true;
    data.internetUserData = {"p1", "Mira<b>", "de", 0};
    auto tournament = std::make_shared<TournamentData>();
    tournament->_tournamentUid = "t1";
    tournament->_tournamentTimeLeft = 12.5f;
    tournament->_playerData = {2, "t1", "p1", "9", 5, 2};
    tournament->_allPlayersTournamentData = {tournament->_playerData};
    tournament->_allPlayersInfo = {data.internetUserData};
    data._tournamentDatas.push_back(tournament);

    const std::string text = Write(data);
    const auto read = ReadControllerData(text);
    ASSERT_TRUE(read);
    // Compares the text, since the tournaments are held by pointer and comparing those would say
    // nothing about their contents.
    EXPECT_EQ(Write(*read), text);
    // A field that Write left out would go unnoticed in the comparison of texts, so this one is
    // checked by its value.
    EXPECT_EQ(read->_tournamentDatas.at(0)->_playerData.scoresLocalDeltaCount, 2);

    // One value of the wrong type, even deep inside a tournament, rejects the whole record, just
    // as text cut off halfway does.
    for (const std::string& broken :
         std::vector<std::string>{"", "{", "[]", R"({"_enabel":"yes"})", text.substr(0, text.size() / 2),
                                  R"({"_tournamentDatas":[{"_type":7}]})"}) {
        EXPECT_FALSE(ReadControllerData(broken)) << broken;
    }
}

}  // namespace
