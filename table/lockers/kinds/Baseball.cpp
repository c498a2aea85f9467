// Every third turn the baseball knocks the next card off the deck.

#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"

namespace {

constexpr int kTurnsPerThrow = 3;
constexpr float kBusyTime = 0.5f;
constexpr float kWindUpTime = 0.6f;

}  // namespace

void CardLocker::SetBaseballLockerMaxHealth() {
    StorePrevTurnHealth();
    m_health = kTurnsPerThrow;
}

void CardLocker::MakeBaseballTurn(bool fromUndo) {
    if (fromUndo) {
        ++m_health;
        return;
    }
    // A full count of 3 goes to 2, then 1, and the third turn brings it to 0, which throws and
    // refills it at once.
    StorePrevTurnHealth();
    if (--m_health > 0) return;
    StartBaseballLockerAction();
    SetBaseballLockerMaxHealth();
}

void CardLocker::StartBaseballLockerAction() {
    if (m_attachedCard) m_attachedCard->m_forceNotUpperCardTimeLeft = kBusyTime;
    SetTrigger("action");
    // The ball's place is looked up only after the wind-up, so the throw starts from where the
    // animation has brought it.
    Later(kWindUpTime, [this] {
        if (const engine::Object* ball = Child("root/ball_pivot/ball")) m_gameBoard->ThrowBallAtDeck(*ball);
    });
}
