#pragma once

#include <vector>

#include "core/dialog/Dialog.h"

namespace engine {
class Label;
}

class ShowAdInDialogPanel;

/// Celebrates a won level: turns the cards left in the deck into coins, shows the star, and sends both to the HUD.
///
/// Its fields are the scene objects below.
class WinDialog : public Dialog {
public:
    static void Describe(engine::Fields<WinDialog>& fields);
    WinDialog() : Dialog(DialogTypes::WIN_DIALOG) {}

    // Coming and going (WinDialog.cpp)

    void Init(const std::vector<engine::Ref<engine::Object>>& deckCards, bool wasDecreasedHeartsOnStart);
    void Update() override;
    void Close(float delay) override;
    /// From here on a tap closes the dialog.
    bool IsAnimFinished() const { return m_animWasFinished; }

    // The coins (WinDialogCoins.cpp)

    void HandleButtonPress(engine::Object& gameObj) override;

private:
    void BringCatIn();
    void SendCatAway();
    void MakeCloseAction();
    void SendStarToHud();
    void SendCoinsToHud();
    static void StartGameBoardOrLevelStartDialog();

    void Earn(int coins);
    void ShowCoins(int count);
    void StartFlyDeckCardToCoin();
    void CardReachedCoin(engine::Object& card, int cardsCount);
    void WinDialogRewardedAdFinished();

    // The celebration (WinDialogCelebration.cpp)

    void AllCardsEndFlyToCoin();
    void ShowHeader();
    void SettleCoin();
    void ShowStar();
    void RaiseButtons();
    void SpeedUp();
    void FinishAnimation();
    void UpdateFireworks();
    void LaunchFirework(engine::Vec2 place);

    engine::Ref<engine::Object> m_star;
    engine::Ref<engine::Object> m_starImage;
    engine::Ref<engine::Object> m_catStarImage;
    /// The rays and confetti, which stay behind when the star flies off.
    engine::Ref<engine::Object> m_starBackdrop;
    engine::Ref<engine::Label> m_textLabelCoinsCount;
    engine::Ref<engine::Object> m_coinIcon;
    engine::Ref<engine::Object> m_coinIconImage;
    engine::Ref<engine::Object> m_coinIconEndPos;
    engine::Ref<engine::Object> m_cat;
    engine::Ref<ShowAdInDialogPanel> m_showAdPanel;
    engine::Ref<engine::Object> m_buttonAdCoinIcon;
    engine::Ref<engine::Object> m_tapToContinueObj;

    /// All that will be paid. The label may still be counting up to it.
    int m_coinsCount = 0;
    int m_addCardIdx = 0;
    std::vector<engine::Ref<engine::Object>> m_deckCardsFromGame;
    bool m_cardsStarFlyToCoin = false;
    bool m_animWasFinished = false;
    bool m_timeScaleWasAccelerated = false;
    engine::Tween m_timeAccelerateTween;
    bool m_inShowAdProccess = false;
    float m_timeToFireworks = 2;
    engine::Ref<engine::Object> m_headerTextObj;

    // Heights in the world.
    float m_catInitialPosY = 0;
    float m_catHidePosY = 0;
    float m_continueButtonInitialPosY = 0;
    float m_tapToContinueInitialPosY = 0;
};
