#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/PerRun.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "online/tournament/TournamentData.h"

namespace engine {
class Object;
}

class Tournament;
class TournamentButtonAbstract;

/// A prize of a place.
struct TournamentRewardedData {
    enum class Kind { UnlimFreStart = 0, Coin = 1, StartMagnet = 2, StartShield = 3, StartRocket = 4 };
    Kind _typeRewardedTournament = Kind::Coin;
    /// Seconds, for `UnlimFreStart`.
    int _time = 0;
    int _count = 0;
};

/// The daily tournaments: the player's registration on the score server, the tournaments he has joined, their
/// refreshes and their end, and the map buttons that show them. It sits on the controller's object.
///
/// Behind the tournaments switch: with it off nothing is sent or saved and no tournament is offered, though a stored
/// record is still read.
class TournamentController : public engine::Component {
public:
    static void Describe(engine::Fields<TournamentController>& fields);

    static constexpr float TimeToSendRequest = 300;
    static inline int& gLinearLevelForStartTournament = PerRun(35);

    static bool IsEnable();

    // The run (TournamentController.cpp)

    void Load();
    void Save();
    void Init();
    void UpdateTournamentsInfo();
    void OnFocus(bool hasFocus) override;
    void OnUpdate();
    void UpdateTournamentTime(float seconds);
    void OnDestroy() override;

    // Tournaments (TournamentControllerTournaments.cpp)

    /// The running or ended tournament of that kind, or none.
    Tournament* GetTournamentByType(TournamentType type) const;
    /// True when the points were added to a tournament.
    bool AddScores(TournamentType type, int points, bool needUpdateButton);
    bool IsPlayerInTournament(TournamentType type) const;
    void SendLocalDataToServer();
    void TryGetActiveTournaments();
    void RemoveTournament(Tournament& tournament);
    void RemoveTournamentWithElapsedTime();
    void ClearTournamentsData();
    /// Whether the tournament is still one of the active ones.
    bool Holds(const Tournament& tournament) const;
    static std::vector<TournamentRewardedData> GetTournamentRewardInfos(TournamentType type, int place);
    void GiveReward(const std::vector<TournamentRewardedData>& rewards);

    // The player (TournamentControllerPlayer.cpp)

    const std::string& GetUserUid() const { return _tournamentControllerData.internetUserData.player_uid; }
    const std::string& GetUserName() const { return _tournamentControllerData.internetUserData.name; }
    bool CheckWasShownChangeNameDialog() const { return _tournamentControllerData._wasShownChangeNameDialog; }
    void WasShowChangeNameDialog();
    void ChangeUserName(const std::string& name);
    void CheckNeedRegistrationUser();
    void CheckNeedEnableTournament();

    // Map buttons (TournamentControllerButtons.cpp)

    std::vector<std::string> GetButtonsPrefabToCreate() const;
    static std::string GetTournamentButtonPrefabByType(TournamentType type);
    void AddTournamentButton(engine::Object& button);
    std::vector<engine::Object*> GetButtonsToRemove() const;
    void RemoveTournamentButton(engine::Object& button);
    void WasLoadedScene();
    void ClearButtonListForBuildTest();
    void UpdateTournamentButtons();
    TournamentButtonAbstract* GetTournamentButtonByType(TournamentType type) const;

    const TournamentControllerData& Data() const { return _tournamentControllerData; }
    const std::vector<std::shared_ptr<Tournament>>& ActiveTournaments() const { return ActiveTournament; }

private:
    void CheckValidUidAndName();
    void CheckValidUidAndNameComplete(const std::string& reply);
    void RequestUid(const std::string& name, const std::string& uid);
    void RegisterUserComplete(const std::string& uid);
    void ChangeUserNameComplete(const std::string& name, const std::string& reply);
    void UpdateUserNames();

    void GetActiveTournamentsComplete(const std::string& reply);
    void CompareSavedTournamentsWithLoaded(const std::vector<TournamentData>& loaded);
    void AddNewTournaments(const std::vector<TournamentData>& loaded);
    void UpdateTimeAndFinishedStayForTournaments(const std::vector<TournamentData>& loaded);
    void InitActiveTournaments();
    void TryCreateTournamentButtons();
    void RemoveDestroyedTournamentButtons();
    void AddTournament(std::shared_ptr<TournamentData> data);

    TournamentControllerData _tournamentControllerData;
    std::vector<std::shared_ptr<Tournament>> ActiveTournament;
    std::vector<engine::Ref<engine::Object>> _tournamentButtons;

    bool _wasInit = false;
    float _leftTimeToSendRequest = TimeToSendRequest;
    bool _waitAnswerAfterRegistration = false;
    bool _waitAnswerAftersCheckUidAndName = false;
    bool _wasCheckUidAndName = false;
    bool m_focusWasLost = false;
    /// A name that the player chose and the server has not taken yet.
    std::string m_wantedName;
};
