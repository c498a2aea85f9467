#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/tournament/TournamentData.h"

class TournamentController;

/// One joined tournament: its standings, the player's points on their way to the server, and its end.
///
/// Replies hold it weakly, so that one which arrives after the tournament was removed is dropped.
class Tournament : public std::enable_shared_from_this<Tournament> {
public:
    Tournament(TournamentController& controller, std::shared_ptr<TournamentData> data);

    void Init();
    void AddScores(int points);
    void TrySendLocalDataToServer();
    void TryGetTournamentData();
    void TryGetFinishedTournamentData();
    void TryGetUsersInfo();
    void UpdateTournamentTime(float seconds);

    TournamentType GetType() const { return TournamentData->_type; }
    float GetTournamentTimeLeft() const { return TournamentData->_tournamentTimeLeft; }
    bool IsFinished() const { return TournamentData->_tournamentFinished; }
    /// The player's own row.
    const TournamentPlayerData& GetMainTournamentData() const { return TournamentData->_playerData; }
    const std::vector<TournamentPlayerData>& GetAllPlayersTournamentData() const {
        return TournamentData->_allPlayersTournamentData;
    }
    const std::vector<InternetUserData>& GetPlayersInfo() const { return TournamentData->_allPlayersInfo; }
    /// None when the server has not named that player.
    const InternetUserData* GetPlayerInfoByUid(const std::string& uid) const;
    bool HasRows() const { return !TournamentData->_allPlayersTournamentData.empty(); }

    std::shared_ptr<::TournamentData> TournamentData;

private:
    void GetTournamentDataComplete(const std::string& reply);
    void GetTournamentFinishedDataComplete(const std::string& reply);
    void GetUsersInfoComplete(const std::string& reply);
    void AddScoresComplete(const std::string& reply);
    void EndUpload();

    void ParsePlayersTournamentData(std::vector<TournamentPlayerData> rows, bool needGetUserInfo);
    void SortingPlayerData();
    void InitPlayerData();
    void ReplaceLastPlayerDataWithYourOwn();
    void CheckNeedRemoveIfWithElapsedTime();
    void FinishedResultsFailed();
    bool IsAlive() const;
    template <class... Args>
    std::function<void(Args...)> WhileHeld(void (Tournament::*method)(Args...));

    TournamentController& _tournamentController;
    bool _waitForResponseFromServer = false;
    bool _sendScoresCompleted = true;
    /// Once the tournament is over, unsent points are tried once more before the results.
    bool _lastUploadTried = false;
};
