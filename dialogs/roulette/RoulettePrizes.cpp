/*
 * Works out the wheel's labels and stopping angles and pays its prizes. PaySpin settles a spin
 * that has landed, and PayTurningSpin hands it one whose sector was still stored in the profile.
 */
#include "dialogs/roulette/RoulettePrizes.h"

#include <fmt/core.h>

#include <cmath>

#include "core/profile/User.h"
#include "core/text/Formatting.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"

namespace RoulettePrizes {
namespace {

constexpr int kShownAsTimeFrom = 60;
constexpr float kTurn = 360;

}  // namespace

std::string Label(const Prize& prize) {
    if (prize.count < kShownAsTimeFrom) return fmt::format("x{}", prize.count);
    return CommonFunctions::ConvertUnlimitedTimeToStr(prize.count);
}

float StopAngle(float fromAngle, int sector, int wholeTurns) {
    // Rounds down for negative angles too: -90 gives -360, so the search starts at or below
    // fromAngle.
    const float base = std::floor(fromAngle / kTurn) * kTurn;
    // From 72 degrees, sector 1 gives 36, which lies behind, so it becomes 396 before the whole
    // turns are added.
    float stop = base + kSectorAngle * static_cast<float>(sector);
    while (stop <= fromAngle) stop += kTurn;
    return stop + kTurn * static_cast<float>(wholeTurns);
}

void PaySpin(User& user, int sector) {
    if (!myassert(sector >= 0 && sector < static_cast<int>(kSectors.size()), "no such sector")) sector = 0;
    user.m_timToFreeSpinLeft = kWaitAfterSpin;
    user.ChangeBoosterCount(kSectors[sector].name, kSectors[sector].count);
    user.SetFlag(kTurningSectorFlag, {});
    user.Save(true);
}

void PayTurningSpin(User& user) {
    const std::string turning = user.GetFlag(kTurningSectorFlag);
    if (turning.empty()) return;
    const std::optional<int> sector = ParseInt(turning);
    if (sector && *sector >= 0 && *sector < static_cast<int>(kSectors.size())) return PaySpin(user, *sector);
    // An unreadable or out-of-range sector is forgotten without a prize.
    user.SetFlag(kTurningSectorFlag, {});
}

}  // namespace RoulettePrizes
