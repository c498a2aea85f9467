/*
 * Shows, hides and fills the named marks of a booster button. The public functions choose the
 * names, ShowMark and ShowPlate do the switching, and both find their object through FindMark. A
 * missing button or mark is logged and otherwise ignored.
 */
#include "core/util/BoosterBadge.h"

#include <fmt/format.h>

#include "core/util/Assert.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"

using engine::Object;

namespace CommonFunctions {
namespace {

constexpr std::string_view kChecker = "checker";
constexpr std::string_view kCount = "count_back";
constexpr std::string_view kCost = "cost_back";

Object* FindMark(Object* button, std::string_view name) {
    if (!myassert(button, "no booster button")) return nullptr;
    // The button itself is searched first and the badge below it second; only a miss in both is
    // logged.
    if (Object* mark = button->Find(name)) return mark;
    const Object* badge = button->Find("boosters_back");
    Object* mark = badge ? badge->Find(name) : nullptr;
    // The message is formatted only after a miss, because the argument would be built even for a
    // condition that holds.
    if (!mark) myassert(false, fmt::format("{} has no \"{}\"", button->Path(), name));
    return mark;
}

void ShowMark(Object* button, std::string_view name, bool shown) {
    if (Object* mark = FindMark(button, name)) mark->SetActive(shown);
}

void ShowPlate(Object* button, std::string_view name, std::string_view text, std::string_view replaced) {
    Object* plate = FindMark(button, name);
    if (!plate) return;
    auto* label = plate->Find<engine::Label>("text_label");
    if (!myassert(label, "a booster's plate has no text_label")) return;
    label->SetText(text);
    plate->SetActive(true);
    // Comes last, so that a missing plate or label leaves the other plate on view.
    ShowMark(button, replaced, false);
}

}  // namespace

void DisableButtonBusterShadow(Object* button) {
    ShowMark(button, "back_shadow", false);
}

void SetBoosterCheckerEnabledDisabledState(Object* button, bool enabled) {
    ShowMark(button, kChecker, enabled);
}

// A text of "3" is written into count_back, which is then shown while cost_back is hidden.
void SetButtonBusterCount(Object* button, std::string_view text) {
    ShowPlate(button, kCount, text, kCost);
}

void SetButtonBusterCost(Object* button, std::string_view text) {
    ShowPlate(button, kCost, text, kCount);
}

void DisableButtonBusterCountAndCostBack(Object* button) {
    ShowMark(button, kCount, false);
    ShowMark(button, kCost, false);
}

void HideCheckerCountCostToButtonBuster(Object* button) {
    ShowMark(button, kChecker, false);
    DisableButtonBusterCountAndCostBack(button);
}

}  // namespace CommonFunctions
