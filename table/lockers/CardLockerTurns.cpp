/*
 * Applies one move, or its undo, to a locker and its card. WasMakedTurn chooses the rule by kind,
 * and kinds without a rule for turns do nothing. Undo takes the same path with fromUndo set.
 */
#include <algorithm>

#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"

void CardLocker::WasMakedTurn(bool fromUndo, const std::vector<int>* wasOpenedCardsId) {
    if (!m_attachedCard) return;
    switch (m_traits->kind) {
        case LockerKind::UpCard:
        case LockerKind::DownCard:
            // The comparison reverses the step on undo: up_card goes up on a move (true != false)
            // and down on undo (true != true), and down_card does the opposite.
            if (IsCardShowing(fromUndo, wasOpenedCardsId)) StepRank(Is(LockerKind::UpCard) != fromUndo);
            break;
        case LockerKind::SafeSuit:
            if (IsCardShowing(fromUndo, wasOpenedCardsId)) MakeSafeSuitTurn(fromUndo);
            break;
        case LockerKind::Baseball:
            if (m_gameBoard->IsUpperLocker(*this)) MakeBaseballTurn(fromUndo);
            break;
        case LockerKind::Overturn:
            if (m_gameBoard->IsUpperLocker(*this) && (fromUndo || m_wasOnOpenedCardFirstTime)) OverturnCard(fromUndo);
            break;
        case LockerKind::SurprizeBox: MakeSurprizeBoxTurn(); break;
        default: break;
    }
}

bool CardLocker::IsCardShowing(bool fromUndo, const std::vector<int>* wasOpenedCardsId) const {
    const Card& card = *m_attachedCard;
    if (!card.m_opened || card.m_inOpenProcess) return false;
    // A card that was closed when the move was made did not step then, so undo must not step it
    // back. Without a list, its present state decides.
    return !fromUndo || !wasOpenedCardsId || std::ranges::count(*wasOpenedCardsId, card.m_uid) > 0;
}

void CardLocker::StepRank(bool up) {
    Card& card = *m_attachedCard;
    const auto step = up ? CommonFunctions::GetNextCardName : CommonFunctions::GetPrevCardName;
    card.SetCardNameAndSuit(step(card.m_name), card.m_suit, 0, true);
}

void CardLocker::OverturnCard(bool fromUndo) {
    Card& card = *m_attachedCard;
    if (card.m_opened) {
        SetTrigger("close_card");
        card.Close(fromUndo);
    } else {
        SetTrigger("open_card");
        card.Open(true, 0);
    }
}
