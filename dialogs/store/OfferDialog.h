#pragma once

#include <memory>
#include <vector>

#include "core/dialog/Dialog.h"
#include "dialogs/level/ShineTimer.h"

namespace engine {
class Label;
}

class OfferInfo;

/// A bundle on offer for two days, with its clock running. The dialog holds on to the offer it shows, so it can go
/// on showing one that has just ended.
///
/// Its fields are the scene objects below.
class OfferDialog : public Dialog {
public:
    static void Describe(engine::Fields<OfferDialog>& fields);
    OfferDialog() : Dialog(DialogTypes::OFFER_DIALOG) { m_needShowHidePlayButtonAndActionPoints = true; }

    void Init(std::shared_ptr<OfferInfo> offerInfo);
    void UpdateCostStrOnButtons();
    void Update() override;
    void HandleButtonPress(engine::Object& gameObj) override;
    void Show(float delay, std::string_view specialMarker) override;
    void Close(float delay) override;

    const std::shared_ptr<OfferInfo>& Offer() const { return m_offerInfo; }

private:
    void FillCounts();
    void UpdateTimeLeft();

    engine::Ref<engine::Object> m_closeButton;
    engine::Ref<engine::Object> m_buyButton;
    engine::Ref<engine::Label> m_headerTextObj;
    engine::Ref<engine::Label> m_markerTextObj;
    engine::Ref<engine::Label> m_markerProcentsTextObj;
    engine::Ref<engine::Object> m_cat;
    engine::Ref<engine::Object> m_bannerRoot;
    engine::Ref<engine::Object> m_bannerAddCoinsRoot;
    engine::Ref<engine::Label> m_bannerAddCoinsCoinsText;
    engine::Ref<engine::Label> m_bannerAddCoinsFreeText;
    engine::Ref<engine::Label> m_boostersGameCountText;
    engine::Ref<engine::Label> m_boostersLevelStartCountText;
    engine::Ref<engine::Label> m_coinsCountText;
    engine::Ref<engine::Label> m_heartsCountText;
    engine::Ref<engine::Object> m_heartsUnlimitedSign;
    engine::Ref<engine::Label> m_timeLeftText;
    engine::Ref<engine::Object> m_timeLeftRoot;
    engine::Ref<engine::Object> m_lastChanceRoot;
    std::vector<engine::Ref<engine::Object>> m_buttonBlinkObjects;

    ShineTimer m_shineTimer;
    std::shared_ptr<OfferInfo> m_offerInfo;
    bool m_lastChanceShown = false;
};
