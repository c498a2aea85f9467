/*
 * Play tests of the online tournament: the whole game runs against a local ScoreServer whose mood
 * can be switched to failing, stalling or nonsense replies. A test prepares the server, starts the
 * game through StartWithTournaments, and lets the driver's time run until the controller has
 * caught up. Results are read on both sides, from the controller and from the server's own
 * records, so a value that is only shown locally does not pass for one that was sent. The server
 * belongs to the fixture and so keeps its players and scores while the game restarts. The check of
 * server addresses needs neither game nor server.
 */
#include "core/app/Game.h"
#include "online/tournament/Tournament.h"
#include "online/tournament/TournamentController.h"
#include "online/tournament/WebClient.h"
#include "platform/Storage.h"
#include "platform/shared/CurlHttp.h"
#include "tests/online/tournament/ScoreServer.h"
#include "tests/play/GameTest.h"

namespace {

constexpr int kOpenLevel = 40;

class TournamentPlayTest : public GameTest {
protected:
    // Settings and country go in before Start, so that the game has them from its first moment.
    void StartWithTournaments(bool switchedOn = true) {
        m_driver.Settings().tournaments = switchedOn;
        m_driver.Settings().scoreServerUrl = m_server.BaseUrl();
        m_driver.Device().SetCountryCode("DE");
        Start({.flags = {{"linear_level_stars_mode", std::to_string(kOpenLevel)}}});
    }

    // Looked up anew on each call, so that no test keeps a controller pointer across a restart of
    // the game.
    TournamentController& Controller() { return *App().m_tournamentController; }
    // Null as long as there is no daily tournament, which is why the waits below test it before
    // they use it.
    Tournament* Daily() { return Controller().GetTournamentByType(TournamentType::Daily); }

    /// Until the player is registered and has joined the day's tournament.
    void WaitForTournament() {
        // Both parts are needed: an id can be there while Daily() is still null, and the tests
        // dereference it afterwards. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(m_driver.WaitUntil([this] { return !Controller().GetUserUid().empty() && Daily(); }, 20));
    }

    // The id is read at each poll, so a player who registers meanwhile is followed. Running out of
    // time gives false, and the caller decides whether that ends the test.
    bool WaitForServerScore(int points) {
        return m_driver.WaitUntil([&] { return m_server.ScoreOf(Controller().GetUserUid()) == points; }, 20);
    }

    ScoreServer m_server;
};

TEST_F(TournamentPlayTest, SwitchedOffTheGameNeverConnects) {
    StartWithTournaments(false);
    m_driver.Wait(5);
    // A start from saved data is another chance to connect, so the silence is checked across a
    // restart too.
    m_driver.Restart(10);
    WaitForBoard();
    m_driver.Wait(2);

    EXPECT_EQ(m_server.RequestCount(), 0);
    // Stricter than the request count: it also catches a client that opened HTTP and then sent
    // nothing.
    EXPECT_FALSE(m_driver.Device().HttpWasOpened());
    EXPECT_FALSE(Daily());
    // With no tournament the point is refused at once, and nothing is stored for a later run.
    EXPECT_FALSE(Controller().AddScores(TournamentType::Daily, 1, false));
    EXPECT_EQ(m_driver.Device().GetStore().Get("tournament_txt"), "");
}

TEST_F(TournamentPlayTest, ThePlayerRegistersWithHisCountryAndJoinsTheDailyTournament) {
    StartWithTournaments();
    WaitForTournament();
    const std::string uid = Controller().GetUserUid();
    EXPECT_EQ(Controller().GetUserName(), "Player " + uid);
    EXPECT_EQ(m_server.NameOf(uid), "Player " + uid);
    // The device reports "DE"; the region is kept in lower case.
    EXPECT_EQ(Controller().Data().internetUserData.region, "de");
    // A full day is 24 * 60 * 60 = 86400 seconds; the tolerance of 10 covers the time spent on
    // joining.
    EXPECT_NEAR(Daily()->GetTournamentTimeLeft(), 86400, 10);
}

TEST_F(TournamentPlayTest, APlayerThatTheServerNoLongerKnowsRegistersAgainUnderHisName) {
    StartWithTournaments();
    WaitForTournament();
    Controller().ChangeUserName("Mira");
    ASSERT_TRUE(m_driver.WaitUntil([this] { return Controller().GetUserName() == "Mira"; }));
    const std::string uid = Controller().GetUserUid();

    m_server.ForgetPlayers();
    Restart(60);
    // A different id proves a new registration. The server has forgotten everyone, so the name
    // "Mira" can only have come from what the client kept.
    ASSERT_TRUE(m_driver.WaitUntil([&] { return Controller().GetUserUid() != uid && Daily(); }));
    EXPECT_EQ(Controller().GetUserName(), "Mira");
    EXPECT_EQ(m_server.NameOf(Controller().GetUserUid()), "Mira");
}

TEST_F(TournamentPlayTest, ANameChosenWhileTheServerIsAwayGoesWhenItIsBack) {
    StartWithTournaments();
    WaitForTournament();
    const std::string uid = Controller().GetUserUid();
    m_server.SetMood(ScoreServer::Mood::Failing);
    Controller().ChangeUserName("Mira");
    m_driver.Wait(5);
    // The new name is not shown until the server has taken it.
    EXPECT_EQ(Controller().GetUserName(), "Player " + uid);

    m_server.SetMood(ScoreServer::Mood::Fine);
    // ChangeUserName is not called again: the waiting name has to go out by itself within one
    // sending interval.
    m_driver.Wait(TournamentController::TimeToSendRequest + 5);
    EXPECT_EQ(Controller().GetUserName(), "Mira");
    EXPECT_EQ(m_server.NameOf(uid), "Mira");
}

TEST_F(TournamentPlayTest, NoPointIsLostWhileTheServerIsDownOrTheGameRestarts) {
    // The rival's 3 points make the player's place tell which points were counted: 2 while the
    // server has only one of his, 1 when it has all three.
    m_server.AddPlayer("rival", "Rival", "fr", 3);
    StartWithTournaments();
    WaitForTournament();
    Controller().AddScores(TournamentType::Daily, 1, false);
    ASSERT_TRUE(WaitForServerScore(1));

    m_server.SetMood(ScoreServer::Mood::Failing);
    Controller().AddScores(TournamentType::Daily, 1, false);
    Controller().AddScores(TournamentType::Daily, 1, false);
    m_driver.Wait(3);
    // Standings that arrive meanwhile still count the points that are on their way.
    m_server.SetMood(ScoreServer::Mood::Fine);
    // Asks for standings while two points are still unsent, so the reply holds 1 point and the
    // client has to add the other 2.
    Daily()->TryGetTournamentData();
    ASSERT_TRUE(m_driver.WaitUntil([this] { return Daily()->HasRows(); }));
    // The server's 1 and the local 2 make 3. The place stays 2, since the server ranked the player
    // by 1 point against 3.
    EXPECT_EQ(Daily()->GetMainTournamentData().scores, 3);
    EXPECT_EQ(Daily()->GetMainTournamentData().scoresLocalDeltaCount, 2);
    EXPECT_EQ(Daily()->GetMainTournamentData()._number, 2);

    m_server.SetMood(ScoreServer::Mood::Failing);
    // The server still fails here, so the two points reach it later only if they were saved and
    // read back after the restart.
    m_driver.Restart(60);
    WaitForBoard();
    m_server.SetMood(ScoreServer::Mood::Fine);
    m_driver.Wait(TournamentController::TimeToSendRequest);
    EXPECT_TRUE(WaitForServerScore(3));
    // Now the server has 3 points for both, and the tie goes to the player.
    ASSERT_TRUE(m_driver.WaitUntil([this] { return Daily() && Daily()->GetMainTournamentData()._number == 1; }));
    // The local count must be emptied once the server's total includes it, or the same points
    // would show twice, as 3 + 2 = 5.
    EXPECT_EQ(Daily()->GetMainTournamentData().scoresLocalDeltaCount, 0);
}

TEST_F(TournamentPlayTest, PointsTheServerTurnsDownAreNotSentOverAndOverAndTheResultsStillCome) {
    StartWithTournaments();
    WaitForTournament();
    Controller().AddScores(TournamentType::Daily, 1, false);
    ASSERT_TRUE(WaitForServerScore(1));

    // The day ends on the server before the client has heard of it.
    m_server.EndTournament();
    // The client still takes the day for running and accepts the point, which the server then
    // turns down.
    Controller().AddScores(TournamentType::Daily, 1, false);
    ASSERT_TRUE(m_driver.WaitUntil([this] { return Daily()->IsFinished(); }));
    // Leaves time for needless repeats to show up in the server's list.
    m_driver.Wait(10);
    const auto requests = m_server.Requests();
    // Each request is a pair whose first part is the script's name. The count includes the
    // accepted first post, so at most two more may follow the end of the day.
    EXPECT_LE(std::ranges::count(requests, "change_scores_count_in_tournament.php",
                                 &std::pair<std::string, std::string>::first),
              3);
    // The refused point is dropped from the total and not carried along as a local one.
    EXPECT_EQ(Daily()->GetMainTournamentData().scores, 1);
}

TEST_F(TournamentPlayTest, APlayerMissingFromTheResultsTakesNobodysPlace) {
    m_server.AddPlayer("rival", "Rival", "fr", 3);
    StartWithTournaments();
    WaitForTournament();
    Controller().AddScores(TournamentType::Daily, 1, false);
    // The player must first have a place of his own, behind the rival's 3 points, so that there is
    // something to lose when he is struck off.
    ASSERT_TRUE(m_driver.WaitUntil([this] { return Daily()->GetMainTournamentData()._number == 2; }));

    m_server.StrikeFromTournament(Controller().GetUserUid());
    m_server.EndTournament();
    Daily()->TryGetTournamentData();
    ASSERT_TRUE(m_driver.WaitUntil([this] { return Daily()->IsFinished(); }));
    const auto& rows = Daily()->GetAllPlayersTournamentData();
    // Only the rival's row is left, with his own name and score: the missing player's data has not
    // been written over it.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].player_uid, "rival");
    EXPECT_EQ(rows[0].scores, 3);
    EXPECT_FALSE(Controller().IsPlayerInTournament(TournamentType::Daily));
}

TEST_F(TournamentPlayTest, EveryRequestEndsInOneCallbackAndIsPostedAgainOnlyAfterAServerError) {
    StartWithTournaments();
    WaitForTournament();
    // The short timeout lets the stalling case end after 300 ms.
    m_driver.Device().SetHttp(platform::MakeCurlHttpClient(
        {.timeout = std::chrono::milliseconds(300), .pollWait = std::chrono::milliseconds(16)}));
    struct Case {
        ScoreServer::Mood mood;
        bool handlerThrows;
        int posts, completions, errors;
    };
    // The request below allows 3 tries. Failing and oversized replies use them all and then report
    // one error. A stalled post goes out once, since the server may have counted its delta without
    // answering. A handler that throws has had its reply, so neither a repeat nor an error
    // follows.
    for (const auto [mood, handlerThrows, posts, completions, errors] : {
             Case{ScoreServer::Mood::Failing, false, 3, 0, 1},
             Case{ScoreServer::Mood::Stalling, false, 1, 0, 1},
             Case{ScoreServer::Mood::Huge, false, 3, 0, 1},
             Case{ScoreServer::Mood::Fine, true, 1, 1, 0},
         }) {
        m_server.SetMood(mood);
        int completed = 0;
        int failed = 0;
        // The server's count runs on through the test, so each case looks at the difference.
        const int before = m_server.RequestCount();
        WebClient::Request(
            "change_scores_count_in_tournament.php", {{"uid", "nobody"}, {"delta", "1"}, {"tournament_uid", "t"}},
            [&, handlerThrows](const std::string&) {
                ++completed;
                if (handlerThrows) throw std::runtime_error("a broken handler");
            },
            [&] { ++failed; }, 3);
        // The callbacks write to locals of this loop by reference, so none may be outstanding when
        // the round ends.
        EXPECT_TRUE(m_driver.WaitUntil([&] { return WebClient::RequestsInFlight() == 0; }));
        // A second callback or a late repeat would come in this time and spoil the counts below.
        m_driver.Wait(1);
        EXPECT_EQ(m_server.RequestCount() - before, posts) << static_cast<int>(mood);
        EXPECT_EQ(completed, completions) << static_cast<int>(mood);
        EXPECT_EQ(failed, errors) << static_cast<int>(mood);
    }
}

TEST(ScoreServerAddressTest, PlainHttpIsForThisMachineOnly) {
    // Any host will do with https, while plain http is kept to loopback. The refused ones include
    // near misses: a loopback address that is only the start of a longer host name, one with a
    // user part before it, and an https address with no host.
    for (const auto& [url, accepted] : std::vector<std::pair<std::string, bool>>{
             {"https://scores.example.org/quendrix", true},
             {"http://127.0.0.1:8080/quendrix", true},
             {"http://localhost/quendrix", true},
             {"http://[::1]:9/quendrix", true},
             {"http://scores.example.org/quendrix", false},
             {"http://127.0.0.1.example.org/quendrix", false},
             {"http://user@127.0.0.1/quendrix", false},
             {"ftp://127.0.0.1/quendrix", false},
             {"https:///quendrix", false},
             {"https://scores.example.org/a b", false},
         }) {
        EXPECT_EQ(platform::AcceptServerUrl(url), accepted) << url;
    }
}

TEST_F(TournamentPlayTest, RubbishFromTheServerRegistersNobodyAndAReplyToARemovedTournamentIsIgnored) {
    // Set before the start, so that the very first registration gets the empty reply.
    m_server.SetMood(ScoreServer::Mood::Empty);
    StartWithTournaments();
    m_driver.Wait(5);
    EXPECT_EQ(Controller().GetUserUid(), "");
    EXPECT_EQ(Controller().GetUserName(), "");
    m_server.SetMood(ScoreServer::Mood::Rubbish);
    // Long enough for the next attempt to be made and to meet the rubbish.
    m_driver.Wait(TournamentController::TimeToSendRequest + 5);
    EXPECT_EQ(Controller().GetUserUid(), "");

    m_server.SetMood(ScoreServer::Mood::Fine);
    m_driver.Wait(TournamentController::TimeToSendRequest + 5);
    WaitForTournament();
    m_server.AddPlayer("rival", "Rival", "fr", 3);
    m_server.SetMood(ScoreServer::Mood::Stalling);
    // Shares ownership, so the tournament can still be examined after the controller has let go of
    // it.
    const std::shared_ptr<Tournament> removed = Controller().ActiveTournaments().front();
    removed->TryGetTournamentData();
    // Gives the request time to leave, so that it is under way when its tournament is removed.
    m_driver.Wait(0.1);
    Controller().RemoveTournament(*removed);
    m_server.SetMood(ScoreServer::Mood::Fine);
    EXPECT_TRUE(m_driver.WaitUntil([] { return WebClient::RequestsInFlight() == 0; }));
    // The request has ended by now, and its rows must not have landed in the removed tournament.
    EXPECT_FALSE(removed->HasRows());
}

}  // namespace
