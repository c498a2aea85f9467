#pragma once

#include "core/dialog/Dialog.h"

namespace engine {
class Label;
}

/// Thanks the player for sitting through an ad between levels, with a few coins that fly to the HUD.
///
/// Fields: cat, continueButton, infoText, coinsCountTextLabel, coinIcon.
class InterstitialAdRewardDialog : public Dialog {
public:
    static void Describe(engine::Fields<InterstitialAdRewardDialog>& fields);
    InterstitialAdRewardDialog() : Dialog(DialogTypes::INTERSTITIAL_AD_REWARD_DIALOG) {}

    void Init();
    void HandleButtonPress(engine::Object& gameObj) override;
    void Show(float delay, std::string_view specialMarker) override;
    void Close(float delay) override;

private:
    engine::Ref<engine::Object> m_cat;
    engine::Ref<engine::Object> m_continueButton;
    engine::Ref<engine::Label> m_infoText;
    engine::Ref<engine::Label> m_coinsCountTextLabel;
    engine::Ref<engine::Object> m_coinIcon;
};
