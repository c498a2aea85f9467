/*
 * Fills in the prize badge of an ad offer and moves the offer sideways with its dialog. The
 * badge's checker state and its images' raycasts are turned off at creation, and the slides then
 * animate the object's local x alone.
 */
#include "online/ads/ShowAdInDialogPanel.h"

#include <fmt/format.h>

#include "core/util/BoosterBadge.h"
#include "core/util/SceneUtil.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(ShowAdInDialogPanel);

namespace {

constexpr float kSlideDistance = 400;
constexpr float kSlideTime = 0.6f;
constexpr float kSlideInLag = 0.2f;

}  // namespace

void ShowAdInDialogPanel::Describe(engine::Fields<ShowAdInDialogPanel>& fields) {
    fields.Add("showAdButton", &ShowAdInDialogPanel::m_showAdButton)
        .Add("boostersBack", &ShowAdInDialogPanel::m_boostersBack)
        .Add("prizeIcon", &ShowAdInDialogPanel::m_prizeIcon)
        .Add("backCostObj", &ShowAdInDialogPanel::m_backCostObj)
        .Add("backCountObj", &ShowAdInDialogPanel::m_backCountObj);
}

void ShowAdInDialogPanel::OnCreate() {
    CommonFunctions::SetBoosterCheckerEnabledDisabledState(m_boostersBack, false);
    CommonFunctions::DisableAllImagesRaycastTarget(m_boostersBack);
}

void ShowAdInDialogPanel::SetPrizeAmount(int amount) {
    CommonFunctions::SetButtonBusterCount(m_boostersBack, fmt::format("+{}", amount));
}

void ShowAdInDialogPanel::SlideIn(float delay) {
    // The x at the time of the call is taken as the resting place, so the panel must already stand
    // there. With x at 100 it jumps to -300 and moves back to 100, starting 0.2 s after `delay`.
    const float rest = GetObject().LocalPosition().x;
    GetObject().SetLocalX(rest - kSlideDistance);
    engine::Tween(GetObject()).MoveLocalXTo(rest, kSlideTime).Ease(engine::Ease::OutBack).Delay(delay + kSlideInLag);
}

void ShowAdInDialogPanel::SlideOut(float delay) {
    const float away = GetObject().LocalPosition().x + kSlideDistance;
    engine::Tween(GetObject()).MoveLocalXTo(away, kSlideTime).Ease(engine::Ease::InBack).Delay(delay);
}
