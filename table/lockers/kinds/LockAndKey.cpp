// A key and a lock that are both uncovered leave together at a tap on either.

#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"
#include "table/tester/LevelTesterInfo.h"

namespace {

constexpr float kUnlockTime = 1.2f;
constexpr float kCardsLifeTime = 5;
constexpr float kCardsLifeTimeUnderTester = 15;

}  // namespace

bool GameBoard::CheckClickOnLockKeyCard(Card& clicked) {
    const bool isKey = clicked.m_name == "key";
    // Any clicked card that is not a key is treated as the lock, so callers should pass only these
    // two kinds. False means that nothing was changed, because the card or its partner is not
    // ready.
    const std::vector<Card*> partners = GetReadyLockerCards(isKey ? "lock" : "key");
    if (!IsLockerCardReady(clicked) || partners.empty()) return false;

    Card& key = isKey ? clicked : *partners.front();
    Card& lock = isKey ? *partners.front() : clicked;
    lock.m_canApplayMouseClick = false;
    lock.MakeOverAllCardsAndLockers();
    lock.m_attachedLocker->SetLockerAsUpper();
    DoomCard(lock);
    SendLockerTo(key, lock, &GameBoard::OpenLock);
    return true;
}

void GameBoard::OpenLock(Card& key, Card& lock) {
    for (Card* card : {&lock, &key}) {
        card->m_attachedLocker->StartLockerDeleteEffect();
        DestroyCardAfter(*card, Globals::gLevelTesterInfo.m_active ? kCardsLifeTimeUnderTester : kCardsLifeTime);
    }
    // The fade starts after 1.2 seconds, well within the 5 or 15 seconds after which the cards are
    // destroyed. Those lifetimes must stay longer than the unlocking and the fade.
    AfterWithCard(lock, kUnlockTime, [this](Card& opened) { FadeCardAway(opened); });
}
