#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "core/profile/ProfileData.h"
#include "engine/tween/Tween.h"

class BaseBoard;
class InvestigationBookSettings;

/// The player's profile. Its fields are read directly; changes go through its operations, each of which asks for the
/// profile to be written by the next update.
class User : public ProfileData {
public:
    // Coins, stars, hearts and boosters (User.cpp)

    /// A spend names what was bought; several start boosters are joined with "-".
    void ChangeCoinsCount(int delta, std::string_view spendDescription = {});
    /// Coins that are won but still on their way to the HUD. A save counts them in, so nothing can lose them.
    void PromiseCoins(int count);
    /// Never more than this profile was promised.
    void PayPromisedCoins(int count, std::string_view placement);
    /// With `addFlayStar` the HUD leaves the change out until the flying star has landed.
    void ChangeStarsCount(int delta, bool addFlayStar);
    void ChangeCatStarsCount(int delta, bool addFlayStar);
    /// False when a spend took nothing: hearts are unlimited for now, or there are none.
    bool ChangeHeartsCount(int delta);
    void AddUnlimitedHeartsSeconds(double seconds);
    /// Takes "heart" too; see `kHeartsAsSecondsFrom`.
    void ChangeBoosterCount(std::string_view boosterName, int delta);
    int GetBoosterCount(std::string_view boosterName) const;
    static void CheckBoosterName(std::string_view boosterName);
    bool IsHaveCoins(int needCoinsCount, bool spawnNotEnoughtText) const;
    bool IsHaveHearts(bool spawnNotEnoughtText) const;
    /// Never lowers the count.
    void EnableLucky(int levelsCount);
    int GetLuckyLevelsCount() const;
    /// Returns the count as it was before.
    int DecreaseLuckyLevelsCount();
    static void FillSpendInLevelsResources(int coinsCost, std::string_view spendDescription);
    void CheatAddCoinsAndBoosters();

    /// Coins set aside by the level-start dialog. They cannot be spent elsewhere, and the HUD leaves them out.
    int m_coinsCredit = 0;

    // Timers and the HUD's counters (UserUpdate.cpp)

    /// `afterLoadOrFocus` says that the time was spent away from the game.
    void Update(double deltaTime, bool afterLoadOrFocus);

    int m_coinsToDraw = m_coins;
    int m_flyStarsCount = 0;
    double m_starsToDraw = 0;
    int m_flyCatStarsCount = 0;
    double m_catStarsToDraw = 0;

    // Flags (UserFlags.cpp)

    /// An empty value removes the flag.
    void SetFlag(std::string_view flagName, std::string_view flagVal);
    std::string GetFlag(std::string_view flagName) const;
    /// The default stands in for an absent flag; one that is no number reads as 0.
    int GetIntFlag(std::string_view flagName, int defaultVal = 0) const;
    int ChangeIntFlag(std::string_view flagName, int delta);
    double GetFloatFlag(std::string_view flagName, double defaultVal = 0) const;
    double ChangeFloatFlag(std::string_view flagName, double delta);

    bool IsSoundDisabled() const;
    bool IsMusicDisabled() const;
    void SwithEnableDisableSound();
    void SwithEnableDisableMusic();

    bool IsWasRealPurchase() const;
    std::string GetLastPurchaseSKuAndTimestamp() const;
    void SaveWasRealPurchaseInfo(std::string_view sku);
    void WasShownRewardedAd();
    void UserGenerateAdRevenue(double dollars);

    float m_soundVolume = 1;
    float m_musicVolume = 1;

    // Saving and loading (UserSave.cpp)

    /// With `delay` the next update writes, so that a frame's changes cost one write and are kept or lost together.
    void Save(bool delay);
    /// For when no update may follow: the game quits or loses focus.
    void SaveIfPending();
    /// Into a new profile. False when there was no save, as at the first launch.
    bool Load();
    void MakeActionsAfterLoad();
    /// Into the data folder.
    static void SaveXmlToFile(std::string_view xml, std::string_view fileName);

    // The story and the difficulty (UserProgress.cpp)

    int GetActiveInvestigationId() const;
    int GetActiveSceneId() const;
    void EnableNextInvestigation();
    void EnableNextScene(bool clearCollectedItems);
    /// Each animation is "object|trigger", or empty.
    void ActionPointWasCompleted(int apUid, std::string_view backAnim, std::string_view backAnimAfterDialog);
    bool IsActionPointCompleted(int apUid) const;
    void InvestigationLevelWin(std::string_view actionPointIdxStr);
    /// From 0 to 1.
    float GetActiveChapterProgress(const InvestigationBookSettings& investigationBook) const;

    /// The next level to play, counted from 1 through all investigations.
    int GetLinearLevel() const;
    int GetLevelsCountPassedInComingSoonScene() const;
    void WasStartedTamagochiLevel(std::string_view levelId);
    void WasStartedComingSoonLevel(std::string_view levelId);
    bool IsWasStartedRandomLevelLastTime(std::string_view levelId) const;

    /// From 0 to 2.
    int GetLevelDifficulty() const;
    void LevelLoseDialogStarted();
    void LevelWinInStarMode(bool addFlayStar);
    void LevelWinInTamagochiMode(bool addFlayStar);

private:
    /// None in the first scene.
    static BaseBoard* ActiveBoard();
    static void RefreshHud(bool onlyHeartsAndCoins);

    void UpdateCoinsToDraw();
    static void UpdateStarsToDraw(int target, double& shown, double& speed);
    void RechargeHearts(double seconds);
    void UpdateTimers(double seconds, bool afterLoadOrFocus);

    void SetIntFlag(std::string_view flagName, int value);
    void ToggleSwitch(std::string_view flagName);
    void UpdateVolumes();

    void Write();
    void WriteIfDue();
    bool KeepUnreadableSave();
    void FoldOfferIntoFlags();
    bool LoadFrom(std::string_view xml, std::string_view complaint);

    int ReadPlace(std::string_view flagName, int least, int most = std::numeric_limits<int>::max()) const;
    void RepairStoryPlace();
    void EnterScene(int sceneId, bool clearCollectedItems);
    void RememberBackAnim(std::string_view backAnim);
    void RememberRandomLevel(std::string_view flagName, std::string_view levelId);
    void CountWin();
    void RecalcDifficulty();

    int m_promisedCoins = 0;
    bool m_needSave = false;
    bool m_lastWriteFailed = false;
    /// The text of a save that could not be read, until the store has taken a copy of it.
    std::string m_unreadableSave;
    double m_timeFromLastSave = 0;
    double m_timeFromLastUpdateHudTexts = 0;

    /// Ends the tween with the profile, which a reset of progress replaces.
    engine::Lifetime m_lifetime;
    engine::Tween m_changeCoinsDrawCountTween;
    double m_starsChangeSpeed = 0;
    double m_catStarsChangeSpeed = 0;
};
