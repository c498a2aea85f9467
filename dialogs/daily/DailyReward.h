#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The profile flag that holds the chain.
inline constexpr std::string_view kDailyRewardFlag = "activ_daily_reward";

/// One prize of the daily chain. Slots that show it share it, so a prize replaced at midnight lives on in the slot
/// that is still showing or paying it.
struct DailyRewardInfo {
    /// "coin", "unlimited" (minutes of unlimited hearts), or the name of a booster.
    std::string m_boosterName;
    int m_count = 0;
    /// Its claim is being animated; a second claim is refused meanwhile.
    bool m_inGiveRewardProccess = false;
};

/// The chain of five prizes that are claimed one after another, each for a rewarded ad. A claimed prize locks the
/// next for a while, and at local midnight a fresh chain replaces whatever is left.
class DailyReward {
public:
    using Prize = std::shared_ptr<DailyRewardInfo>;

    static constexpr double kUnlockTime = 900;
    static constexpr int kChainLength = 5;

    /// Takes the chain from the profile's flag, or starts a fresh one that runs to the next midnight.
    /// `secondsToMidnight` is asked only then.
    explicit DailyReward(std::string_view savedFlag,
                         const std::function<double()>& secondsToMidnight = DefaultSecondsToMidnight);

    /// Moves both countdowns on; past midnight, however far, one fresh chain comes.
    void Update(double deltaTime);
    void SetTimeToUnlockActivItem() { m_timeToUnlockingActivItem = kUnlockTime; }
    /// The active prize is unlocked, not being claimed, and a rewarded ad is ready.
    bool IsHaveRewardedItemReadyToShow(bool rewardedAdReady) const;
    /// The prize that may be claimed next, unlocked or not; none when the chain is done.
    Prize ActivePrize() const;
    /// False when `prize` is no longer the active one, as after midnight: the chain then stays as it is.
    bool IncActiveItem(const Prize& prize);
    /// Parts joined by "^": the two countdowns around the index, then "name_count" for each prize.
    std::string GetSerializationStr() const;

    const std::vector<Prize>& Rewards() const { return m_rewardsInfo; }
    int ActivItemId() const { return m_activItemId; }
    double TimeToUnlockActivItem() const { return m_timeToUnlockingActivItem; }
    double TimeToGenerating() const { return m_activTimeToGenerating; }
    /// Set whenever a chain is generated; an open panel rebuilds itself and clears it.
    bool NeedGeneratePanel() const { return m_needGeneratePanel; }
    void SetNeedGeneratePanel(bool need) { m_needGeneratePanel = need; }

    static std::string GetRandomBooster();
    static double DefaultSecondsToMidnight();

private:
    bool TryLoadActivDailyReward(std::string_view saved);
    void GenerateRewardsInfo();

    std::function<double()> m_secondsToMidnight;
    std::vector<Prize> m_rewardsInfo;
    double m_activTimeToGenerating = 0;
    int m_activItemId = 0;
    double m_timeToUnlockingActivItem = 0;
    bool m_needGeneratePanel = false;
};
