/*
 * Stores settings, counters and the purchase history as text in the profile's flag map and turns
 * the text into numbers when it is read. Writes go through SetFlag, which also asks for a delayed
 * save. It never stores an empty text, so an absent flag and an empty one look the same to a
 * reader. The sound and music volumes are derived from their flags and have to be recomputed after
 * a switch.
 */
#include <fmt/core.h>

#include <cmath>

#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/Engine.h"
#include "online/analytics/AnalyticsRealization.h"
#include "platform/Platform.h"

namespace {

constexpr std::string_view kSound = "sound";
constexpr std::string_view kMusic = "music";
// The one value that silences; sound that is on has no flag.
constexpr std::string_view kOff = "off";
constexpr int kOlderPurchasesKept = 10;

/// 0 is the newest.
std::string PurchaseFlag(int index) {
    return fmt::format("rp{}", index);
}

template <class T>
T NumberOrZero(std::optional<T> number, std::string_view flagName) {
    // The message is built only after a failure, as flags are read far more often than they are
    // broken.
    if (!number) myassert(false, fmt::format("the flag \"{}\" is no number", flagName));
    return number.value_or(0);
}

}  // namespace

void User::SetFlag(std::string_view flagName, std::string_view flagVal) {
    if (flagVal.empty()) {
        m_flags.erase(std::string(flagName));
    } else {
        m_flags[std::string(flagName)] = flagVal;
    }
    Save(true);
}

std::string User::GetFlag(std::string_view flagName) const {
    const auto found = m_flags.find(flagName);
    return found != m_flags.end() ? found->second : std::string();
}

int User::GetIntFlag(std::string_view flagName, int defaultVal) const {
    const std::string text = GetFlag(flagName);
    return text.empty() ? defaultVal : NumberOrZero(ParseInt(text), flagName);
}

void User::SetIntFlag(std::string_view flagName, int value) {
    // A 0 is stored as "0" and not removed, so a later read gives 0 and not the caller's default.
    SetFlag(flagName, std::to_string(value));
}

int User::ChangeIntFlag(std::string_view flagName, int delta) {
    const int value = SaturatingAdd(GetIntFlag(flagName), delta);
    SetIntFlag(flagName, value);
    return value;
}

double User::GetFloatFlag(std::string_view flagName, double defaultVal) const {
    const std::string text = GetFlag(flagName);
    return text.empty() ? defaultVal : NumberOrZero(ParseNumber(text), flagName);
}

double User::ChangeFloatFlag(std::string_view flagName, double delta) {
    double value = GetFloatFlag(flagName);
    // A sum that is infinite or NaN is dropped and the old total kept, since one such value would
    // spoil each later sum.
    if (myassert(std::isfinite(value + delta))) value += delta;
    SetFlag(flagName, FormatNumber(value));
    return value;
}

bool User::IsSoundDisabled() const {
    return GetFlag(kSound) == kOff;
}

bool User::IsMusicDisabled() const {
    return GetFlag(kMusic) == kOff;
}

void User::SwithEnableDisableSound() {
    ToggleSwitch(kSound);
}

void User::SwithEnableDisableMusic() {
    ToggleSwitch(kMusic);
}

void User::ToggleSwitch(std::string_view flagName) {
    SetFlag(flagName, GetFlag(flagName) == kOff ? "" : kOff);
    UpdateVolumes();
}

void User::UpdateVolumes() {
    m_soundVolume = IsSoundDisabled() ? 0 : 1;
    m_musicVolume = IsMusicDisabled() ? 0 : 1;
}

bool User::IsWasRealPurchase() const {
    // The history is written back without gaps, so slot 0 is filled once there has been a
    // purchase.
    return !GetFlag(PurchaseFlag(0)).empty();
}

std::string User::GetLastPurchaseSKuAndTimestamp() const {
    myassert(IsWasRealPurchase());
    return GetFlag(PurchaseFlag(0));
}

void User::SaveWasRealPurchaseInfo(std::string_view sku) {
    std::vector<std::string> history{fmt::format("{}_{}", sku, engine::Device().LocalTimeMs())};
    // Older entries are read before the first write, which would otherwise overwrite them. With A
    // in rp0 and B in rp1, a new purchase N gives N, A, B in rp0 to rp2. Once full, the entry in
    // rp10 is not read and so drops out.
    for (int index = 0; index < kOlderPurchasesKept; ++index) history.push_back(GetFlag(PurchaseFlag(index)));
    std::erase(history, "");
    for (int index = 0; index < std::ssize(history); ++index) SetFlag(PurchaseFlag(index), history[index]);
}

void User::WasShownRewardedAd() {
    const int count = ChangeIntFlag("ad_shown_count", 1);
    AnalyticsRealization::SetCustomProperty("ad_shown_count", count);
    // The count rises by one per call, so comparing for equality reports each milestone once.
    if (count == 10 || count == 20 || count == 30) CommonFunctions::AFRewardedAdShownNCount(count);
}

void User::UserGenerateAdRevenue(double dollars) {
    // The property carries the running total, the event below only this one amount. The total is
    // summed as a double and narrowed just for sending.
    AnalyticsRealization::SetCustomProperty("ad_revenue", static_cast<float>(ChangeFloatFlag("ad_revenue", dollars)));
    AnalyticsRealization::CustomEventWithParams("ad_revenue_usd", "usd", static_cast<float>(dollars));
}
