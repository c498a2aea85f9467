/*
 * Builds, refills and lays out the closed pile. m_deckCards runs from the bottom card to the top
 * one at back(), and the sibling order of the objects follows it, so both have to change together.
 * After a card comes or goes, UpdateDeckCardPositions spreads the pile anew. The end-turn button
 * is shown when the pile runs out and hidden when cards are added.
 */
#include <algorithm>
#include <ranges>

#include "core/app/GameApp.h"
#include "core/util/Shuffle.h"
#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"

namespace {

constexpr float kPileSpread = 220;
constexpr float kNewCardX = 100;
constexpr float kSlideTime = 0.2f;
constexpr int kMostShuffles = 20;
/// A card that is slipped into the pile stays below this many.
constexpr int kUntouchedTop = 3;

constexpr float kAddedShowDelay = 0.01f;
constexpr float kAddedShowDelayUnderLoseDialog = 1;
constexpr float kAddedStagger = 0.1f;
constexpr float kTurnAfterAddDelay = 1;
constexpr float kInputPauseAfterAdd = 1.6f;
constexpr float kThrownCardLifetime = 2;

// The result is the number of cards that stay below the new one. In a pile of ten an ordinary card
// gets 0 to 7, while for a joker both bounds are 7, so it lies right under the top three. In a
// pile of one to three the top card still stays on top.
int RandomPlaceInPile(int pileSize, bool isJoker) {
    const int upper = pileSize > kUntouchedTop ? pileSize - kUntouchedTop : pileSize - 1;
    const int lower = isJoker ? std::max(pileSize - kUntouchedTop, 0) : 0;
    return engine::Random().Int(lower, upper);
}

}  // namespace

void Deck::BuildPile(int cardsCount) {
    for (int i = 0; i < cardsCount; ++i) {
        DeckCard& card = MakeDeckCard(m_gameBoard->GetRandomCardNameAndSuit(), kNewCardX);
        card.SetTrigger("on_start");
        m_deckCards.emplace_back(card);
    }
    // Has to come before the top card is fixed, since a shuffle would deal its name to another
    // place.
    PartEqualNeighbours();
    FixTopCardOfFirstLevels("7_clubs");
    UpdateDeckCardPositions(false);
}

// Compares ranks only, so 7_clubs beside 7_hearts counts as equal. The card objects stay where
// they are and just swap names. The limit is needed because some piles, such as two sevens, can't
// be parted; equal neighbours may then remain.
void Deck::PartEqualNeighbours() {
    const auto haveEqualNames = [](const DeckCard* a, const DeckCard* b) { return a->m_name == b->m_name; };
    for (int shuffle = 0; shuffle < kMostShuffles; ++shuffle) {
        if (std::ranges::adjacent_find(m_deckCards, haveEqualNames) == m_deckCards.end()) return;
        std::vector<std::string> names;
        for (const DeckCard* card : m_deckCards) names.push_back(card->NameAndSuit());
        names = CommonFunctions::ShuffleList(std::move(names));
        for (std::size_t i = 0; i < names.size(); ++i) m_deckCards[i]->SetSuitAndName(names[i], false);
    }
}

// Acts only on the first two boards of investigation 1. The argument is for board 1; board 2 gets
// the ace whatever is passed.
void Deck::FixTopCardOfFirstLevels(std::string_view cardOfFirstLevel) {
    if (m_gameBoard->m_investigationIdx != 1 || m_deckCards.empty()) return;
    if (m_gameBoard->m_boardIdx == 1) m_deckCards.back()->SetSuitAndName(cardOfFirstLevel, true);
    if (m_gameBoard->m_boardIdx == 2) m_deckCards.back()->SetSuitAndName("ace_clubs", true);
}

// Several ordinary cards go on top in turn, while a joker or a single card is slipped in at random
// unless addToStart is set. addJocker wins over a forced card. needOpenCardAfterAdd has an effect
// only together with needShowAnim.
std::vector<DeckCard*> Deck::AddCards(int cardsCount, bool needForceNeedCard, bool addJocker, bool needShowAnim,
                                      bool addToStart, bool needOpenCardAfterAdd) {
    const int forcedNumber = engine::Random().Int(0, cardsCount);
    const bool placesAtRandom = !addToStart && (addJocker || cardsCount == 1);

    std::vector<DeckCard*> added;
    for (int i = 0; i < cardsCount; ++i) {
        const bool isForced = needForceNeedCard && i == forcedNumber;
        const std::string name = addJocker  ? "joker_joker"
                                 : isForced ? m_gameBoard->GetForceNeedCardNameAndSuit()
                                            : m_gameBoard->GetRandomCardNameAndSuit();
        DeckCard& card = MakeDeckCard(name, kNewCardX);
        card.ChangeCardImageToClosed();
        card.SetTrigger(needShowAnim ? "on_start" : "stay_closed");
        if (needShowAnim) AnnounceAddedCard(card, i, needOpenCardAfterAdd && i == cardsCount - 1);

        // Read anew in each round, as the pile has grown by one.
        const int pileSize = static_cast<int>(m_deckCards.size());
        InsertIntoPile(card, placesAtRandom ? RandomPlaceInPile(pileSize, addJocker) : pileSize);
        added.push_back(&card);
    }

    UpdateDeckCardPositions(!needShowAnim, added);
    m_gameBoard->HideEndTurnButton();
    FixTopCardOfFirstLevels("6_hearts");
    return added;
}

// For the third card the stagger is 0.2 s, so it shows after 0.21 s, or after 1.2 s under the lose
// dialog. If it is to be opened, the click follows 1 s after that.
void Deck::AnnounceAddedCard(DeckCard& card, int number, bool thenOpen) {
    const float stagger = static_cast<float>(number) * kAddedStagger;
    const bool isUnderLoseDialog = App().GetDialog(DialogTypes::LOSE_DIALOG) != nullptr;
    const float delay = stagger + (isUnderLoseDialog ? kAddedShowDelayUnderLoseDialog : kAddedShowDelay);
    GameBoard& board = *m_gameBoard;

    ShowPileCardAfter(card, delay);
    engine::After(board.m_level, delay, [&board] { board.PlayClickOnRightCardSound(); });
    if (!thenOpen) return;
    board.SetIgnoreMouseInputTime(stagger + kInputPauseAfterAdd);
    engine::After(board.m_level, delay + kTurnAfterAddDelay, [&board] { board.MakeClickOnDeckAction(); });
}

// A card that was opened or thrown away meanwhile has a clip of its own to finish.
void Deck::ShowPileCardAfter(DeckCard& card, float delay) {
    card.After(delay, [this, &card] {
        // AddCards calls this before the card is in the pile; the check works because it runs only
        // after the delay.
        if (IsDeckCardObj(&card.GetObject())) card.SetTrigger("show");
    });
}

// Takes an index from 0 to the pile's size. The sibling index is set first, while the iterator
// still points at the card to be covered.
void Deck::InsertIntoPile(DeckCard& card, int index) {
    const auto place = m_deckCards.begin() + index;
    if (place != m_deckCards.end()) {
        card.GetObject().SetSiblingIndex((*place)->GetObject().SiblingIndex());
    } else if (!m_deckCards.empty()) {
        card.GetObject().SetSiblingIndex(m_deckCards.back()->GetObject().SiblingIndex() + 1);
    }
    m_deckCards.emplace(place, card);
}

void Deck::RemoveUpperCardFromBaseball() {
    if (m_deckCards.empty()) return;
    DeckCard& card = *m_deckCards.back();
    m_deckCards.pop_back();
    card.DisablePhisicsForRaycast();
    card.SetTrigger("baseball_action");
    card.After(kThrownCardLifetime, [&card] { card.GetObject().Destroy(); });

    if (m_deckCards.empty()) m_gameBoard->ShowEndTurnButton();
    UpdateDeckCardPositions(true);
}

// With four cards the step is 220 / 4 = 55, so they lie 165, 110, 55 and 0 left of the top place.
// Cards in the skip list jump to their place even when the others slide. An empty pile never
// reaches the division.
void Deck::UpdateDeckCardPositions(bool smooth, const std::vector<DeckCard*>& skipDromSmoothSetPosCards) {
    const auto count = static_cast<float>(m_deckCards.size());
    float cardsAbove = count;
    for (DeckCard* card : m_deckCards) {
        const engine::Vec2 place{kPileTopX - kPileSpread / count * --cardsAbove, 0};
        card->m_slide.Cancel();
        // Its place is already counted, so the gap stays free for it.
        if (card->m_flyFromComboToDeck) continue;
        if (smooth && std::ranges::count(skipDromSmoothSetPosCards, card) == 0) {
            card->m_slide = engine::Tween(card->GetObject()).MoveLocalTo(place, kSlideTime).Ease(engine::Ease::OutQuad);
        } else {
            card->GetObject().SetLocalPosition(place);
        }
    }
}

bool Deck::IsDeckCardObj(const engine::Object* obj) const {
    return std::ranges::any_of(m_deckCards, [obj](const DeckCard* card) { return card && &card->GetObject() == obj; });
}

// Gives the place of the topmost card that has already arrived, or the deck's own place if there
// is none.
engine::Vec2 Deck::GetLockerAddCardFlyCardPosition() const {
    for (const DeckCard* card : m_deckCards | std::views::reverse) {
        if (!card->m_flyFromComboToDeck) return card->GetObject().WorldPosition();
    }
    return GetObject().WorldPosition();
}
