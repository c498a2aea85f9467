// A packet that lies on the table alone, and deals its two or three cards into the deck once it is uncovered.

#include "core/util/Numbers.h"
#include "table/GameBoard.h"
#include "table/lockers/CardLocker.h"

namespace {

constexpr float kShowDelay = 0.2f;
constexpr float kLastCardFlyTime = 1;

}  // namespace

void CardLocker::InitAddCards() {
    Later(kShowDelay, [this] {
        if (!m_deleteEffectWasStarted) SetTrigger("stay_" + std::to_string(m_health));
    });
}

void CardLocker::StartAddingCards() {
    SetTrigger("action_" + std::to_string(m_health));
    // Under the level's last card too, its cards reach the deck in time to be paid for.
    m_gameBoard->SetCreateWinDialogDelay(m_traits->dropAfter + kLastCardFlyTime);
}

void CardLocker::OnAddCardEvent(std::string_view cardNumber) {
    LockerAddCardAction(ParseInt(cardNumber).value_or(0));
}

void CardLocker::LockerAddCardAction(int cardNumber) {
    if (!m_gameBoard || !m_gameBoard->m_activeBoard) return;
    if (engine::Object* card = Child("root/card_back/card_small_" + std::to_string(cardNumber))) {
        m_gameBoard->MakeAddCardsLockerAction(*card);
    }
}
