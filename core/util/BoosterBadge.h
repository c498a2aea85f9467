#pragma once

#include <string_view>

namespace engine {
class Object;
}

/// The marks on a booster's badge: its tick, how many are owned, what one costs. `button` is the badge
/// "boosters_back" itself or has it as a child, and each mark may lie under either.
namespace CommonFunctions {

void DisableButtonBusterShadow(engine::Object* button);
void SetBoosterCheckerEnabledDisabledState(engine::Object* button, bool enabled);
/// The count and the cost share a place, so showing one hides the other.
void SetButtonBusterCount(engine::Object* button, std::string_view text);
void SetButtonBusterCost(engine::Object* button, std::string_view text);
void DisableButtonBusterCountAndCostBack(engine::Object* button);
void HideCheckerCountCostToButtonBuster(engine::Object* button);

}  // namespace CommonFunctions
