/*
 * Keeps the daily chain as a list of shared prizes, an index to the active one and two countdowns,
 * one to the next chain and one to the next unlock. The constructor restores them from saved text
 * or generates a chain, Update runs the countdowns down, and IncActiveItem steps the index and
 * starts the lock. Prizes are compared by pointer, so one from a replaced chain never counts as
 * active, even with the same name and count.
 */
#include "dialogs/daily/DailyReward.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/text/Formatting.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/base/Random.h"

namespace {

constexpr char kPartSeparator = '^';
// The two countdowns and the index, which stand before the prizes in the saved text.
constexpr std::size_t kHeadParts = 3;
constexpr int kUnlimitedMinutes = 15;
constexpr std::array kCoinPrizes{100, 150, 200};
constexpr std::array kBoosterPrizes{"rocket", "joker", "comboshield"};

DailyReward::Prize MakePrize(std::string_view name, int count) {
    return std::make_shared<DailyRewardInfo>(DailyRewardInfo{std::string(name), count, false});
}

}  // namespace

DailyReward::DailyReward(std::string_view savedFlag, const std::function<double()>& secondsToMidnight)
    : m_secondsToMidnight(secondsToMidnight) {
    if (TryLoadActivDailyReward(savedFlag)) return;
    GenerateRewardsInfo();
    m_activTimeToGenerating = m_secondsToMidnight();
}

double DailyReward::DefaultSecondsToMidnight() {
    return CommonFunctions::TimeUntilEndOfDay();
}

std::string DailyReward::GetRandomBooster() {
    return engine::Random().Pick(kBoosterPrizes);
}

// Leaves the countdown to the next chain alone; both callers set it right afterwards. The prizes
// made here must number at least kChainLength, or the chain's own saved text would be refused on
// loading.
void DailyReward::GenerateRewardsInfo() {
    m_rewardsInfo.clear();
    for (const int coins : kCoinPrizes) m_rewardsInfo.push_back(MakePrize("coin", coins));
    m_rewardsInfo.push_back(MakePrize("unlimited", kUnlimitedMinutes));
    m_rewardsInfo.push_back(MakePrize(GetRandomBooster(), 1));
    m_activItemId = 0;
    m_timeToUnlockingActivItem = 0;
    m_needGeneratePanel = true;
}

void DailyReward::Update(double deltaTime) {
    m_activTimeToGenerating -= deltaTime;
    if (m_activTimeToGenerating <= 0) {
        GenerateRewardsInfo();
        // Asked anew rather than adding a day, so one long step brings one chain and not several.
        m_activTimeToGenerating = m_secondsToMidnight();
    }
    m_timeToUnlockingActivItem = std::max(m_timeToUnlockingActivItem - deltaTime, 0.0);
}

bool DailyReward::IsHaveRewardedItemReadyToShow(bool rewardedAdReady) const {
    const Prize active = ActivePrize();
    return active && m_timeToUnlockingActivItem <= 0 && !active->m_inGiveRewardProccess && rewardedAdReady;
}

DailyReward::Prize DailyReward::ActivePrize() const {
    // A negative index turns into a huge one, so a single comparison covers both ends. An index
    // equal to the size means that the chain is done.
    const auto index = static_cast<std::size_t>(m_activItemId);
    return index < m_rewardsInfo.size() ? m_rewardsInfo[index] : nullptr;
}

bool DailyReward::IncActiveItem(const Prize& prize) {
    // The null check matters once the chain is done: ActivePrize is then null too and would match.
    if (!prize || prize != ActivePrize()) return false;
    const int length = static_cast<int>(m_rewardsInfo.size());
    m_activItemId = myassert(m_activItemId < length, "the daily chain is done") ? m_activItemId + 1 : length;
    SetTimeToUnlockActivItem();
    return true;
}

// A fresh chain after one claim reads like
// "3600^1^900^coin_100^coin_150^coin_200^unlimited_15^rocket_1". Whether a claim is being animated
// is not saved.
std::string DailyReward::GetSerializationStr() const {
    std::vector<std::string> parts{FormatNumber(m_activTimeToGenerating), std::to_string(m_activItemId),
                                   FormatNumber(m_timeToUnlockingActivItem)};
    for (const Prize& prize : m_rewardsInfo)
        parts.push_back(fmt::format("{}_{}", prize->m_boosterName, prize->m_count));
    return Join(parts, kPartSeparator);
}

// Members are written only after every part has been read, so a refused text leaves them as they
// were. An unreadable unlock time counts as 0, while an unreadable time to the next chain refuses
// the text.
bool DailyReward::TryLoadActivDailyReward(std::string_view saved) {
    if (saved.empty()) return false;
    const std::vector<std::string> parts = Split(saved, kPartSeparator);
    if (parts.size() < kHeadParts + kChainLength) return false;

    const std::optional<double> toGenerating = ParseNumber(parts[0]);
    const std::optional<int> index = ParseInt(parts[1]);
    const std::optional<double> toUnlock = ParseNumber(parts[2]);
    myassert(toGenerating && toUnlock, "a daily reward countdown is no number");
    const auto prizesCount = static_cast<int>(parts.size() - kHeadParts);
    // An index outside the chain would have the panel claim what is not there.
    if (!index || *index < 0 || *index > prizesCount || toGenerating.value_or(0) <= 0) return false;

    std::vector<Prize> prizes;
    for (std::size_t i = kHeadParts; i < parts.size(); ++i) {
        // The last underscore splits, so a name may hold underscores itself: "a_b_2" is two of
        // "a_b".
        const std::size_t split = parts[i].rfind('_');
        const std::optional<int> count =
            split == std::string::npos ? std::nullopt : ParseInt(parts[i].substr(split + 1));
        if (!count) return false;
        prizes.push_back(MakePrize(parts[i].substr(0, split), *count));
    }
    m_rewardsInfo = std::move(prizes);
    m_activTimeToGenerating = *toGenerating;
    m_activItemId = *index;
    m_timeToUnlockingActivItem = std::max(toUnlock.value_or(0), 0.0);
    return true;
}
