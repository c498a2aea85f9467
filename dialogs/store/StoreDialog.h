#pragma once

#include <string>
#include <vector>

#include "core/dialog/Dialog.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

class DailyRewardPanel;

/// One bundle on the store's shelf. A coin pack fills only its coins and its button.
///
/// Fields: headerText, coinsCountText, boostersGameCountText, boostersSelectCountText, heartsCountText,
/// heartsUnlimitedSign, buyButtonObj, popularRoot, popularText, bestPriceRoot, bestPriceText.
class StoreDialogOfferPanel : public engine::Component {
public:
    static void Describe(engine::Fields<StoreDialogOfferPanel>& fields);

    /// Writes what the bundle holds. `headerTextId` 0 leaves the heading alone.
    void Fill(std::string_view sku, int headerTextId);
    void ShowRibbons(bool popular, bool bestPrice);

    engine::Ref<engine::Label> m_headerText;
    engine::Ref<engine::Label> m_coinsCountText;
    engine::Ref<engine::Label> m_boostersGameCountText;
    engine::Ref<engine::Label> m_boostersSelectCountText;
    engine::Ref<engine::Label> m_heartsCountText;
    engine::Ref<engine::Object> m_heartsUnlimitedSign;
    engine::Ref<engine::Object> m_buyButtonObj;
    engine::Ref<engine::Object> m_popularRoot;
    engine::Ref<engine::Label> m_popularText;
    engine::Ref<engine::Object> m_bestPriceRoot;
    engine::Ref<engine::Label> m_bestPriceText;
    std::string m_sku;
};

/// The store: the day's rewards and the coin packs, and on "more" the six bundles. A buy press credits its bundle at
/// once; no money is taken.
///
/// Fields: closeButton, offerPanels, coinsPanels, dailyRewardPanel, moreButton, scrollRect, headerTextObj.
class StoreDialog : public Dialog {
public:
    static void Describe(engine::Fields<StoreDialog>& fields);
    StoreDialog() : Dialog(DialogTypes::STORE_DIALOG) { m_needShowHidePlayButtonAndActionPoints = true; }

    void Init();
    void UpdateCostStrOnButtons();
    void Update() override;
    void HandleButtonPress(engine::Object& gameObj) override;
    void Show(float delay, std::string_view specialMarker) override;
    void Close(float delay) override;

    bool m_maximized = false;

protected:
    std::string_view CloseTrigger() const override { return m_maximized ? "close_maximized" : "close_minimized"; }

private:
    void StartShineWave();
    void Maximize();

    engine::Ref<engine::Object> m_closeButton;
    std::vector<engine::Ref<StoreDialogOfferPanel>> m_offerPanels;
    std::vector<engine::Ref<StoreDialogOfferPanel>> m_coinsPanels;
    engine::Ref<DailyRewardPanel> m_dailyRewardPanel;
    engine::Ref<engine::Object> m_moreButton;
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<engine::Label> m_headerTextObj;
    float m_timeFromBlink = 3.2f;
};
