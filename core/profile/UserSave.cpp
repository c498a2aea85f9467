/*
 * Writes the player's profile as XML to the platform's key-value store and reads it back at
 * start-up. Requests either write at once or raise a flag that `WriteIfDue` and `SaveIfPending`
 * look at, and both ways end in `Write`. `Load` tries the store first and a file second, and
 * records how long the player was away. `MakeActionsAfterLoad` must follow it, because it rebuilds
 * the active offer from the flag that `Write` filled. A stored text that cannot be read is kept in
 * memory until a copy of it is stored.
 */
#include "core/app/GameApp.h"
#include "core/app/Globals.h"
#include "core/profile/SaveFormat.h"
#include "core/profile/User.h"
#include "core/store/OfferInfo.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "dialogs/daily/DailyReward.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace {

constexpr std::string_view kSaveKey = "save_xml";
constexpr std::string_view kUnreadableSaveKey = "save_xml_broken";
constexpr std::string_view kFallbackFile = "profile.xml";
constexpr const char* kActiveOffer = "active_offer";

constexpr double kPeriodicSaveInterval = 60;
/// A store that is full or locked would otherwise hold up every frame.
constexpr double kFailedWritePause = 5;
constexpr double kTimeAwayWithClockSetBack = 1;

// A stamp 90,000 ms old gives 90 seconds. One that lies in the future gives 1, so timers never run
// backwards, and a very old one stops at `kLongestTime`.
double SecondsSince(std::int64_t timeStamp) {
    const double seconds = static_cast<double>(engine::Device().LocalTimeMs() - timeStamp) / 1000;
    return seconds < 0 ? kTimeAwayWithClockSetBack : std::min(seconds, ProfileData::kLongestTime);
}

}  // namespace

void User::Save(bool delay) {
    if (delay) {
        m_needSave = true;
    } else {
        Write();
    }
}

void User::SaveIfPending() {
    if (m_needSave) Write();
}

void User::WriteIfDue() {
    // After a failure `m_needSave` is set as well, so it is left out of that branch; otherwise the
    // pause would have no effect.
    const bool due = m_lastWriteFailed ? m_timeFromLastSave > kFailedWritePause
                                       : m_needSave || m_timeFromLastSave > kPeriodicSaveInterval;
    if (due) Write();
}

void User::Write() {
    // The flags have to be current before the copy below is taken, or the XML would carry the
    // previous offer.
    FoldOfferIntoFlags();
    ProfileData saved = *this;
    // Promised coins are added to the copy alone: with 100 coins and 50 promised, 150 are written
    // while `m_coins` stays 100.
    saved.m_coins = SaturatingAdd(m_coins, m_promisedCoins);
    platform::Platform& device = engine::Device();
    const bool written =
        KeepUnreadableSave() && device.GetStore().Set(kSaveKey, WriteProfileXml(saved, device.LocalTimeMs()));
    // A failed write leaves the request standing, and the timer restarts either way, so the pause
    // counts from the last attempt.
    m_needSave = m_lastWriteFailed = !written;
    m_timeFromLastSave = 0;
}

/// False while a write would destroy the only copy.
bool User::KeepUnreadableSave() {
    if (m_unreadableSave.empty()) return true;
    if (!engine::Device().GetStore().Set(kUnreadableSaveKey, m_unreadableSave)) return false;
    m_unreadableSave.clear();
    return true;
}

void User::FoldOfferIntoFlags() {
    const OfferInfo* offer = Globals::gActiveOffer.get();
    SetFlag(kActiveOffer, offer ? offer->GetSerializedString() : "");
    // Not touched when there is no offer, so the flag still names the last product after its offer
    // has ended.
    if (offer) SetFlag("last_offer", offer->m_sku);
    if (Globals::gGameApp && App().m_dailyReward) SetFlag(kDailyRewardFlag, App().DailyReward().GetSerializationStr());
}

// True also when the store held a text that could not be read and the file did not help; false
// means that there was nothing stored and no readable file.
bool User::Load() {
    const std::string saved = engine::Device().GetStore().Get(kSaveKey);
    if (!saved.empty()) {
        engine::Log("The profile comes from the key-value store");
        if (LoadFrom(saved, "The stored profile cannot be read: ")) return true;
        m_unreadableSave = saved;
        // The result can be ignored: `Write` tries again and does not replace the stored profile
        // until the copy succeeds.
        KeepUnreadableSave();
    }
    const std::optional<std::string> file = engine::Device().GetDataFolder().Read(kFallbackFile);
    return (file && LoadFrom(*file, "Save file broken!!!!! ")) || !saved.empty();
}

bool User::LoadFrom(std::string_view xml, std::string_view complaint) {
    const ProfileReading reading = ReadProfileXml(xml, *this);
    // The time away is taken even from a reading that ended in an error, as long as its stamp was
    // found.
    if (reading.timeStamp) Globals::gDeltaTimeFromLastSave = SecondsSince(*reading.timeStamp);
    return myassert(reading.error.empty(), std::string(complaint) + reading.error);
}

void User::MakeActionsAfterLoad() {
    RepairStoryPlace();
    UpdateVolumes();
    // The shown numbers start level with the real ones, so `Update` has nothing to count up after
    // a load.
    m_coinsToDraw = m_coins;
    m_starsToDraw = m_stars;
    m_catStarsToDraw = m_catStars;

    if (const std::string saved = GetFlag(kActiveOffer); !saved.empty()) {
        const auto offer = std::make_shared<OfferInfo>("", true);
        offer->m_needCreateOfferDialog = true;
        // A text that does not parse leaves the current offer alone.
        if (offer->TryLoadFromStr(saved)) Globals::gActiveOffer = offer;
    }
    ChangeIntFlag("launch_count", 1);
}

void User::SaveXmlToFile(std::string_view xml, std::string_view fileName) {
    if (!engine::Device().GetDataFolder().Write(fileName, xml)) {
        engine::LogWarning("SaveXmlToFile Exception {} cannot be written", fileName);
    }
}
