#pragma once

#include "core/dialog/Dialog.h"

namespace engine {
class Label;
}

/// Five hearts for coins, or an hour of unlimited hearts as a bundle.
///
/// Fields: closeButton, buyHeartsButton, buyUnlimitedHeartsButton, headerTextObj, infoTextObj, orTextObj,
/// hourTextObj, heartsCountTextObj, cat.
class BuyHeartsDialog : public Dialog {
public:
    static void Describe(engine::Fields<BuyHeartsDialog>& fields);
    BuyHeartsDialog() : Dialog(DialogTypes::BUY_HEARTS_DIALOG) { m_needShowHidePlayButtonAndActionPoints = true; }

    void Init();
    void UpdateCostStrOnButtons();
    void HandleButtonPress(engine::Object& gameObj) override;
    void Show(float delay, std::string_view specialMarker) override;
    void Close(float delay) override;

private:
    engine::Ref<engine::Object> m_closeButton;
    engine::Ref<engine::Object> m_buyHeartsButton;
    engine::Ref<engine::Object> m_buyUnlimitedHeartsButton;
    engine::Ref<engine::Label> m_headerTextObj;
    engine::Ref<engine::Label> m_infoTextObj;
    engine::Ref<engine::Label> m_orTextObj;
    engine::Ref<engine::Label> m_hourTextObj;
    engine::Ref<engine::Label> m_heartsCountTextObj;
    engine::Ref<engine::Object> m_cat;
};
