#include "dialogs/roulette/RoulettePrizes.h"

#include <fmt/core.h>

#include <cmath>

#include "core/text/Formatting.h"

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
    const float base = std::floor(fromAngle / kTurn) * kTurn;
    float stop = base + kSectorAngle * static_cast<float>(sector);
    while (stop <= fromAngle) stop += kTurn;
    return stop + kTurn * static_cast<float>(wholeTurns);
}

}  // namespace RoulettePrizes
