#pragma once

#include <vector>

#include "dialogs/level/SadCatDialog.h"
#include "dialogs/level/ShineTimer.h"

class ShowAdInDialogPanel;

/// The last chance of a level that is about to be lost: more cards from stock, for coins or for an ad, or the cat's
/// unfinished task done for coins.
///
/// Its fields are the scene objects below.
class LoseDialog : public SadCatDialog {
public:
    static void Describe(engine::Fields<LoseDialog>& fields);
    LoseDialog() : SadCatDialog(DialogTypes::LOSE_DIALOG) {}

    static bool IsAddCardsForAdButtonShouldBeVisible();

    void Init(int add5cardCost);
    void Show(float delay, std::string_view specialMarker) override;
    void Close(float delay) override;
    void Update() override;
    void HandleButtonPress(engine::Object& gameObj) override;
    void AdWasShown();

private:
    engine::Vec2 RestPosition(std::string_view specialMarker) const override;
    void InitTaskOffer();
    void InitCardsOffer();
    bool Pay(int cost, std::string_view reason);
    void CompleteTask();
    void BuyCards();
    void GiveUp();

    engine::Ref<engine::Object> m_buy5Button;
    engine::Ref<engine::Object> m_buy5CardsIcon;
    engine::Ref<engine::Object> m_buyCompleteTaskIcon;
    engine::Ref<ShowAdInDialogPanel> m_showAdDialogPanel;
    engine::Ref<engine::Object> m_starImage;
    engine::Ref<engine::Object> m_catStarImage;
    engine::Ref<engine::Object> m_itemRoot;
    std::vector<engine::Ref<engine::Object>> m_buttonBlinkObjects;

    int m_add5CardsCost = 1000;
    /// The table is empty, but the cat's task is still open.
    bool m_notCompleteTaskMode = false;
    ShineTimer m_shineTimer;
};
