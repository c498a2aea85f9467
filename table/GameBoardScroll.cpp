// Tables wider than the screen: the borders, the cards beyond them, and the scrolling.

#include <algorithm>
#include <ranges>

#include "core/app/Globals.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/tester/LevelTesterInfo.h"

using engine::Object;

namespace {

/// How far from the middle the centre of an upright card may lie.
constexpr float kBorderX = Globals::gDefaultGameWidth / 2 - GameBoard::m_scrolBoardBorderShiftX;
constexpr float kSmallestScrollStep = 10;
constexpr float kScrollTime = 1;
constexpr float kTesterWaitForScroll = 10;

float CentreX(const Card& card) {
    return card.GetObject().WorldPosition().x;
}

void SetHeight(Object& object, float height) {
    object.SetSize({object.Size().x, height});
}

// Also undoes HideScrollBorders: the fade is stopped and the alpha is back at 1.
void PlaceBorder(Object& border, float side, float height, bool shown) {
    engine::CancelTweens(border);
    if (auto* group = border.Get<engine::CanvasGroup>()) group->SetAlpha(1);
    border.SetActive(shown);
    SetHeight(border, height);
    // side is -1 for the left and 1 for the right. The inner edge lies half a card beyond
    // kBorderX, where an upright card centred on kBorderX ends.
    border.SetLocalPosition({side * (kBorderX + Card::kHalfWidth + border.Size().x / 2), 0});
}

void ShowFinishImage(const Object& rightBorder, bool finished) {
    rightBorder.Find("arrow_image")->SetActive(!finished);
    rightBorder.Find("finish_image")->SetActive(finished);
}

/// What lies under a card beyond the border counts as beyond it too. The heap is sorted from the bottom up.
void SpreadOverBorderDown(const std::vector<Card*>& heap) {
    // Goes from the top down, so a mark is passed on: if A lies on B and B on C, A marks B and
    // then B marks C, even where A and C do not meet.
    for (auto above = heap.rbegin(); above != heap.rend(); ++above) {
        if (!(*above)->m_cardOverRightBorder) continue;
        for (Card* below : std::ranges::subrange(above + 1, heap.rend())) {
            if (GameBoard::IsIntersect(**above, *below)) below->m_cardOverRightBorder = true;
        }
    }
}

}  // namespace

void GameBoard::InitLeftAndRightScrollBorders() {
    const float height = m_visualRoot->Size().y;
    Object& rightBorder = *m_afterBackLayer->Find("right_border");
    PlaceBorder(*m_afterBackLayer->Find("left_border"), -1, height, m_scrollBoard);
    PlaceBorder(rightBorder, 1, height, m_scrollBoard);
    SetHeight(*rightBorder.Find("arrow_image"), height);
    SetHeight(*rightBorder.Find("finish_image"), height);
    ShowFinishImage(rightBorder, false);
}

void GameBoard::EnableScrollRightBorderFinishImage() {
    if (std::exchange(m_scrollBoardScrollFinish, true)) return;
    ShowFinishImage(*m_afterBackLayer->Find("right_border"), true);
}

void GameBoard::HideScrollBorders(float time) {
    for (const char* name : {"left_border", "right_border"}) {
        Object& border = *m_afterBackLayer->Find(name);
        if (!border.IsActive()) continue;
        engine::Tween(border).FadeTo(0, time).OnComplete([&border] { border.SetActive(false); });
    }
}

bool GameBoard::IsPositionOverRightBorder(float posX, float rightBoarderAddShiftFromDefault) const {
    return m_scrollBoard && posX / m_cardsLayerScale > kBorderX - m_cardsLayerScale * rightBoarderAddShiftFromDefault;
}

void GameBoard::CheckCardsOverRightBorder(bool updateColor) {
    if (!m_scrollBoard) return;

    std::vector<std::pair<Card*, bool>> wasOverBorder;
    for (Card* card : m_cards) {
        // The old marks are kept because the check and the heaps below may both change them, and
        // only cards that end up different are recoloured.
        wasOverBorder.emplace_back(card, card->m_cardOverRightBorder);
        card->CheckIsCardOverRightBorder();
    }

    std::vector<std::vector<Card*>> heaps;
    BuildCardsColumns(heaps);
    std::ranges::for_each(heaps, SpreadOverBorderDown);

    if (!updateColor) return;
    for (const auto& [card, wasOver] : wasOverBorder) {
        if (card->m_cardOverRightBorder != wasOver) card->UpdateColorOverRightBorder();
    }
}

std::pair<Card*, Card*> GameBoard::GetOutermostCards() const {
    // m_cards must not be empty, or the iterators have nothing to point at; the callers below
    // check this. With one card left, both results are that card.
    Card* left =
        *std::ranges::min_element(m_cards, {}, [](const Card* card) { return card->GetCardLeftCornerPos().x; });
    Card* right =
        *std::ranges::max_element(m_cards, {}, [](const Card* card) { return card->GetCardRightCornerPos().x; });
    if (CentreX(*left) > CentreX(*right)) std::swap(left, right);
    return {left, right};
}

float GameBoard::GetDistanceOverRightBorder(Card& card) const {
    // Above zero when the card reaches past the border. Dividing by the layer's scale brings it
    // into the same units as kBorderX.
    return (CentreX(card) + card.GetCardRightCornerShiftDeltaFromDefault()) / m_cardsLayerScale - kBorderX;
}

void GameBoard::MoveCardsToMaximalLeftPosition(bool smooth) {
    if (!m_scrollBoard || m_cards.empty()) return;
    ScrollCardsLeftBy(GetDistanceOverRightBorder(*GetOutermostCards().second), smooth);
}

void GameBoard::CheckIfNeedScrollCardsLeft(bool smooth) {
    if (!m_scrollBoard || m_cards.empty()) return;

    const auto [left, right] = GetOutermostCards();
    if (!left->m_cardOverRightBorder && !right->m_cardOverRightBorder) {
        EnableScrollRightBorderFinishImage();
        return;
    }

    // The room to the left of the leftmost card: with kBorderX at 500, a scale of 1 and no corner
    // shift, a card centred at -300 has 200.
    const float gap = kBorderX + (CentreX(*left) - left->GetCardLeftCornerShiftDeltaFromDefault()) / m_cardsLayerScale;
    // Weighed against the gap below: a gap of 300 with 100 over gives a step of 200, which leaves
    // 100 free on each side. A gap of 100 with 300 over gives a step of 100, and the leftmost card
    // ends at the border.
    const float over = GetDistanceOverRightBorder(*right);
    // When all that is left fits between the borders, it is centred there.
    const float step = over > 0 && gap > over ? (gap + over) / 2 : gap;
    // Also ends the chain of scrolls: once the leftmost card is at the border, the gap is near 0
    // and nothing moves.
    if (step >= kSmallestScrollStep) ScrollCardsLeftBy(step, smooth);
}

void GameBoard::ScrollCardsLeftBy(float step, bool smooth) {
    // A step is in unscaled units: 200 at a scale of 0.8 moves the layer by 160.
    MoveCardsLayerToPosition(m_cardsLayer->WorldPosition().x - step * m_cardsLayerScale, kScrollTime, smooth, false);
    if (Globals::gLevelTesterInfo.m_active) Globals::gLevelTesterInfo.m_needWaitMakeTestTurnTime = kTesterWaitForScroll;
}

void GameBoard::MoveCardsLayerToPosition(float needPosition, float moveTime, bool smooth, bool onStartLevel) {
    // A request made during this time is dropped, not kept for later.
    if (m_timeToNotMoveCardsLayerLeft > 0) return;

    m_cardsLayerMoveToPosX = needPosition;
    engine::CancelTweens(*m_cardsLayer);
    if (!smooth) {
        // Without a tween the new place holds at once, so the marks are renewed here; opening
        // cards and scrolling on are left to the caller.
        m_cardsLayer->SetWorldX(needPosition);
        CheckCardsOverRightBorder(true);
        return;
    }

    engine::Tween(*m_cardsLayer)
        .MoveXTo(needPosition, moveTime)
        .Ease(onStartLevel ? engine::Ease::InOutBack : engine::Ease::InOutSine)
        .OwnedBy(m_level)
        .OnComplete([this] {
            // The marks must be fresh before the next two calls, since a card may have come in
            // from beyond the border and CheckIfNeedScrollCardsLeft reads them. That call may
            // start another scroll.
            CheckCardsOverRightBorder(true);
            OpenUpperCards(true, false);
            CheckIfNeedScrollCardsLeft(true);
        });
}
