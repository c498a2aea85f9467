// A box cannot be taken while the clown is in it. He exists only as that box's health: the turns until he jumps on.

#include "engine/base/Random.h"
#include "table/GameBoard.h"
#include "table/lockers/CardLocker.h"

namespace {

constexpr int kTurnsPerJump = 3;

}  // namespace

void CardLocker::SetSurprizeBoxLockerMaxHealth() {
    m_health = kTurnsPerJump;
}

void CardLocker::MakeSurprizeBoxTurn() {
    if (m_health <= 0) return;
    if (--m_health == 1) SetTrigger("stay_health_1");
    if (m_health > 0) return;

    std::vector<CardLocker*> boxes = m_gameBoard->GetUpperCardLockersByName(m_name);
    if (boxes.size() < 2) {
        m_health = 1;
        return;
    }
    std::erase(boxes, this);
    CardLocker* next = engine::Random().Pick(boxes);
    SetTrigger("hide_clown");
    next->SetTrigger("show_clown");
    next->SetSurprizeBoxLockerMaxHealth();
}

void CardLocker::RestoreSurprizeBoxHealthAfterUndo(int health) {
    if (health == m_health) return;
    m_health = health;
    SetTrigger(health > 0 ? "show_clown" : "hide_clown");
}
