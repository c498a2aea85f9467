/*
 * Shows one of two objects depending on whether a rewarded ad is ready. The look is set once on
 * creation and then polled from the advertising manager, so it can lag behind the real state by up
 * to a hundred updates.
 */
#include "online/ads/AdAvailableVisualizator.h"

#include "core/app/GameApp.h"
#include "core/util/Assert.h"
#include "engine/templates/Fields.h"
#include "online/ads/AdvertisingManager.h"

ENGINE_COMPONENT(AdAvailableVisualizator);

namespace {

constexpr int kFramesBetweenChecks = 100;

}  // namespace

void AdAvailableVisualizator::Describe(engine::Fields<AdAvailableVisualizator>& fields) {
    fields.Add("adAvailableObj", &AdAvailableVisualizator::m_adAvailableObj)
        .Add("adUnavailableObj", &AdAvailableVisualizator::m_adUnavailableObj)
        .Add("placementName", &AdAvailableVisualizator::m_placementName);
}

void AdAvailableVisualizator::OnCreate() {
    UpdateVisual();
}

void AdAvailableVisualizator::Update() {
    // The counter stands first in the condition, so it advances even while m_needUpdateVisual is
    // off. Checks fall on updates 100, 200 and so on.
    if (++m_updateCnt % kFramesBetweenChecks == 0 && m_needUpdateVisual) UpdateVisual();
}

void AdAvailableVisualizator::UpdateVisual() {
    if (!myassert(m_adAvailableObj && m_adUnavailableObj, "a watch-ad button needs both of its looks")) return;
    // With no game app the manager is not touched and the button takes its unavailable look.
    const bool ready = Globals::gGameApp && App().m_advertisingManager->IsRewardedAdReady();
    m_adAvailbleState = ready ? AdAvailableState::AVAILABLE : AdAvailableState::NOT_AVAILABLE;
    m_adAvailableObj->SetActive(ready);
    m_adUnavailableObj->SetActive(!ready);
}
