// The safe opens to a deck card of the suit on its door, and that suit moves on every third turn.

#include <algorithm>
#include <array>

#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"

namespace {

constexpr int kTurnsPerSuit = 3;
constexpr float kCardFadeTime = 0.6f;

struct SuitPicture {
    std::string_view suit;
    std::string_view name;
};

// The pictures are children with names of their own, so a suit must be translated here: spades,
// for one, is found as "card_peaks".
constexpr std::array<SuitPicture, 4> kSuitPictures{
    {{"clubs", "card_clubs"}, {"hearts", "card_hearts"}, {"spades", "card_peaks"}, {"diamonds", "card_diamonds"}}};

void ShowSuit(engine::Object* window, std::string_view suit) {
    if (!window) return;
    for (const SuitPicture& picture : kSuitPictures) {
        if (engine::Object* child = window->Find(picture.name)) child->SetActive(picture.suit == suit);
    }
}

}  // namespace

std::string CardLocker::GetNextSafeSuitSuit(int direction) const {
    const auto& suits = Globals::gAvailableSuits;
    const auto count = std::ssize(suits);
    // A suit that is not found lies at `count`, which comes round to the first.
    const auto index = m_attachedCard ? std::ranges::find(suits, m_attachedCard->m_suit) - suits.begin() : 0;
    // With four suits, +1 from index 3 gives 8 % 4 = 0, and -1 from index 0 gives 3 % 4 = 3.
    // Adding the count first keeps the remainder from going negative. The list of suits must not
    // be empty.
    return std::string(suits[(index + count + direction) % count]);
}

void CardLocker::VisualizeSafeSuit(std::string_view previousSuit) {
    if (!m_attachedCard) return;
    // The first window shows the card's present suit and the second the one before it, so the card
    // must have its new suit by now.
    ShowSuit(Child("root/pivot/safe_back/safe_door/mask/task_suit_1"), m_attachedCard->m_suit);
    ShowSuit(Child("root/pivot/safe_back/safe_door/mask/task_suit_2"), previousSuit);
}

void CardLocker::SetSafeSuitHealth(int health) {
    m_health = std::clamp(health, 1, kTurnsPerSuit);
    // The indicator counts turns used up: health 3 shows 0, and health 1 shows 2.
    SetTrigger("indicator_" + std::to_string(kTurnsPerSuit - m_health));
}

void CardLocker::MakeSafeSuitTurn(bool fromUndo) {
    // Forward turns go 3, 2, 1 and then to 3 with the next suit. Undo walks the same path back:
    // from 3 it returns to the previous suit at health 1.
    const int health = m_health + (fromUndo ? 1 : -1);
    if (health < 1) {
        GenerateNextSafeSuitSuit(+1);
        SetSafeSuitHealth(kTurnsPerSuit);
    } else if (health > kTurnsPerSuit) {
        GenerateNextSafeSuitSuit(-1);
        SetSafeSuitHealth(1);
    } else {
        SetSafeSuitHealth(health);
    }
}

void CardLocker::GenerateNextSafeSuitSuit(int direction) {
    // A copy is needed, because the next line overwrites the suit. The safe's task is the suit of
    // its own card, so there must be one attached.
    const std::string previous = m_attachedCard->m_suit;
    m_attachedCard->m_suit = GetNextSafeSuitSuit(direction);
    VisualizeSafeSuit(previous);
    SetTrigger("change_card");
}

void CardLocker::OpenSafe() {
    if (!m_attachedCard) return;
    m_attachedCard->StartCardAlphaHide(kCardFadeTime, 0);
    m_gameBoard->DismissCardAfter(*m_attachedCard, m_traits->dropAfter);
}
