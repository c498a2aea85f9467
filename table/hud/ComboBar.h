#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class GameBoard;

/// Counts cards taken in a row and pays a prize each time the bar fills: two deck cards, and then jokers.
///
/// Fields: points (each with the children gray, black and red), prizeObjCardDummyForImage, prizeObjCard1,
/// prizeObjCard, prizeObjJoker, comboShieldObj, back.
class ComboBar : public engine::Component {
public:
    static void Describe(engine::Fields<ComboBar>& fields);

    void Init(GameBoard& gameBoard);
    void ApplayComboShield(bool enabled);
    /// Returns true when this card wins the prize.
    bool WasClickOnRightCard(std::string_view suit);
    void WasOpenDeckCard();
    int GetCountNowForUndo() const;
    void WasMakedUndo(int count);

    /// A player who keeps losing gets jokers sooner.
    static bool IsFirstCardShouldBeJoker();
    static bool IsSecondCardShouldBeJoker();

    std::vector<engine::Ref<engine::Object>> m_points;
    engine::Ref<engine::Object> m_prizeObjCard1;
    engine::Ref<engine::Object> m_prizeObjCard;
    engine::Ref<engine::Object> m_prizeObjJoker;
    engine::Ref<engine::Object> m_back;
    bool m_comboShieldEnabled = false;
    int m_countForPrize = 0;
    int m_countNow = 0;
    /// A prize was just won, and the bar is about to start again.
    bool m_waitResetProgress = false;

private:
    void InitPrizeIcons();
    void CollectPrize();
    void ResetAfterPrize();
    void GenerateNextPrize();
    void ShowPointsOfThisPrize();
    void ResetPointsProgress(bool smooth);
    float BackWidth() const;
    void SetBackWidth(float width);

    engine::Ref<engine::Object> m_prizeObjCardDummyForImage;
    engine::Ref<engine::Object> m_comboShieldObj;
    engine::Ref<GameBoard> m_gameBoard;
    std::string m_prizeNow;
    /// Suits.
    std::vector<std::string> m_collectedCardsWhileWaitProgress;
};
