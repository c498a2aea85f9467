/*
 * Runs the pile and the open card: building them for a level, turning the top card, and taking a
 * turn back. A turn stores the old name in the history, takes the top card, settles its name and
 * gives that name to the open card at once. The picture follows when the clip ends and
 * OpenCardAnimFinished is called. A short pause after each turn, measured by
 * m_timeFromLastOpenCard, holds back the next turn and undo.
 */
#include "table/deck/Deck.h"

#include "core/audio/SoundsManager.h"
#include "core/util/Assert.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/DeckCard.h"
#include "table/rules/CardRules.h"

ENGINE_COMPONENT(Deck);

namespace {

constexpr int kDefaultPileSize = 17;
/// Far beyond any real level, so that a slip in a file cannot hang the game.
constexpr int kLargestPile = 200;

constexpr float kShowDelay = 0.01f;
constexpr float kShowStagger = 0.035f;
constexpr float kFirstOpeningDelay = 1.2f;

}  // namespace

void Deck::Init(GameBoard* gameBoard, int cardsCountFromXml) {
    m_gameBoard = gameBoard;
    m_deckUnfoldFinished = false;
    m_wasTakedCardFromBoardAfterStartOpenUpperCard = false;
    m_timeFromLastOpenCard = 1;
    m_hitsPlayingOut = 0;
    m_upperCardName.clear();
    m_upperCardSuit.clear();

    // The win dialog may have taken some of the pile away.
    for (DeckCard* card : m_deckCards) {
        if (card) card->GetObject().DestroyNow();
    }
    // This also removes the previous open card and cards that were still turning, so the lists
    // below must be emptied as well.
    GetObject().DestroyChildrenNow();
    m_deckCards.clear();
    m_flayedToDeckCards.clear();
    m_deckCardsInOpenProccess.clear();
    m_wasUpperCardNamesAndSuits.clear();

    m_upperCard = MakeDeckCard(gameBoard->GetRandomCardNameAndSuit(), kOpenCardX);
    m_upperCard->ChangeCardImageToOpened();
    m_upperCard->SetTrigger("stay_opened");
    m_upperCard->GetObject().SetName("upper_card");
    m_upperCard->GetObject().SetActive(false);

    // One more than the level asks for, since the first card is opened at the start: 20 gives 21,
    // and 300 gives 201. Without a count the default of 17 already includes that card.
    BuildPile(cardsCountFromXml < 1 ? kDefaultPileSize : std::min(cardsCountFromXml, kLargestPile) + 1);
}

// The caller must put the card on the pile itself if it belongs there.
DeckCard& Deck::MakeDeckCard(std::string_view nameAndSuit, float localX) {
    engine::Object& object = engine::Instantiate(DeckCard::kTemplate, &GetObject());
    object.SetLocalPosition({localX, 0});
    DeckCard& card = *object.Get<DeckCard>();
    card.Init(m_gameBoard, this);
    card.SetSuitAndName(nameAndSuit, false);
    return card;
}

void Deck::StartShowAnim() {
    PlaySound("start_board");
    float delay = kShowDelay;
    for (DeckCard* card : m_deckCards) {
        ShowPileCardAfter(*card, delay);
        delay += kShowStagger;
    }

    if (m_gameBoard->m_scrollBoard) delay = GameBoard::m_showScrollBoardOnStartTime;
    // With 17 cards the loop ends at 0.605 seconds, so the first card opens after about 1.8. A
    // scrolling board replaces the first part with its own time.
    engine::After(m_gameBoard->m_level, delay + kFirstOpeningDelay, [this] {
        m_gameBoard->PlayClickOnRightCardSound();
        OpenCard(true);
        // The opening has just stored a name, but no card was open before the first one, so there
        // is nothing to go back to.
        m_wasUpperCardNamesAndSuits.clear();
        engine::After(m_gameBoard->m_level, m_timeFromLastOpenCardIgnoreInputTime,
                      [this] { m_deckUnfoldFinished = true; });
    });
}

void Deck::Update() {
    const float seconds = engine::Time().Delta();
    m_timeFromLastOpenCard += seconds;
    // Destroyed cards must go first, because the loop below uses each entry without a check.
    std::erase(m_flayedToDeckCards, nullptr);
    for (Card* card : m_flayedToDeckCards) card->m_flyToDeckTimeLeft -= seconds;
}

bool Deck::OpenCard(bool needForceRightCard) {
    if (IsTimeFromLastOpenCardLessWhenIgnoreInputTime(0)) return false;
    if (!myassert(!m_deckCards.empty(), "the pile is empty")) return false;

    // Must come before SetUpperCardName, since it stores the name that is open now.
    StoreWasUpperCardName();
    for (Card* flying : m_flayedToDeckCards) {
        if (flying) flying->m_wasOpenedCardFromTheDeckWhileCardFly = true;
    }
    m_timeFromLastOpenCard = 0;
    m_wasTakedCardFromBoardAfterStartOpenUpperCard = false;

    DeckCard& card = *m_deckCards.back();
    m_deckCards.pop_back();
    m_deckCardsInOpenProccess.emplace_back(card);
    ChooseCardToOpen(card, needForceRightCard);
    SetUpperCardName(card.m_name, card.m_suit);

    card.DisablePhisicsForRaycast();
    card.SetTrigger("open");
    // A slide still running from the last shift of the pile would pull the card away from where
    // its clip begins.
    card.m_slide.Cancel();
    card.GetObject().SetLocalX(kPileTopX);
    card.GetObject().SetAsLastSibling();
    UpdateDeckCardPositions(true);
    return true;
}

// Cards put back by undo, cards with a forced name and jokers keep their face. Others are drawn
// again while their name equals the open one, whatever the suit: on 7_clubs, a 7_hearts is
// replaced. The open card must therefore still have its old name here.
void Deck::ChooseCardToOpen(DeckCard& card, bool needForceRightCard) {
    if (card.m_undoCard || card.m_wasSetForceName || card.m_name == "joker") return;
    while (card.m_name == m_upperCardName) card.SetSuitAndName(m_gameBoard->GetRandomCardNameAndSuit(), false);
    if (needForceRightCard && !m_gameBoard->IsHaveRightTurn(card.m_name, card.m_suit)) {
        card.SetSuitAndName(m_gameBoard->GetForceNeedCardNameAndSuit(), false);
    }
}

// Only the picture is left to change: the name was given when the opening began, and may have moved on since.
void Deck::OpenCardAnimFinished(DeckCard* deckCard, std::string_view name, std::string_view suit) {
    if (!myassert(std::erase(m_deckCardsInOpenProccess, deckCard) > 0, "the card was not being opened")) return;
    m_upperCard->GetObject().SetActive(true);
    // A table card taken since this opening began, and already landed, is the newer open card, so
    // its picture stays. If one is still flying, this face is shown until it lands.
    const bool isBuried = m_wasTakedCardFromBoardAfterStartOpenUpperCard && m_flayedToDeckCards.empty();
    if (!isBuried) m_upperCard->ChangeCardImageToOpened(name, suit);
}

void Deck::UndoOpenDeckCard(std::string_view wasDeckUpperCardNameAndSuit) {
    m_timeFromLastOpenCard = 0;
    DeckCard& card = MakeDeckCard(UpperCardNameAndSuit(), kPileTopX);
    // ChooseCardToOpen leaves such a card alone, so turning the deck again brings the same card
    // back.
    card.m_undoCard = true;
    card.ChangeCardImageToOpened();
    card.SetTrigger("undo");
    m_deckCards.emplace_back(card);

    // Comes after the new pile card is made, because it overwrites the name that card was given.
    ChangeUpperCardNameSuitAndImage(wasDeckUpperCardNameAndSuit);
    if (!m_wasUpperCardNamesAndSuits.empty()) RemoveWasUpperCardNameAndSuit();
    UpdateDeckCardPositions(true);
}

void Deck::ChangeUpperCardNameSuitAndImage(std::string_view name, std::string_view suit) {
    SetUpperCardName(name, suit);
    // A card still turning would otherwise report its end later and paint its face over this one.
    DropOpenings();
    m_upperCard->ChangeCardImageToOpened();
}

void Deck::ChangeUpperCardNameSuitAndImage(std::string_view nameAndSuit) {
    ChangeUpperCardNameSuitAndImage(CommonFunctions::GetCardNameByNameAndSuit(nameAndSuit),
                                    CommonFunctions::GetCardSuitByNameAndSuit(nameAndSuit));
}

void Deck::RenameOpenCard(std::string_view nameAndSuit) {
    SetUpperCardName(CommonFunctions::GetCardNameByNameAndSuit(nameAndSuit),
                     CommonFunctions::GetCardSuitByNameAndSuit(nameAndSuit));
}

// The name is kept twice, and both copies must agree: the rules use the deck's, while the open
// card draws itself from its own.
void Deck::SetUpperCardName(std::string_view name, std::string_view suit) {
    m_upperCard->m_name = m_upperCardName = name;
    m_upperCard->m_suit = m_upperCardSuit = suit;
}

void Deck::DropOpenings() {
    for (DeckCard* card : std::exchange(m_deckCardsInOpenProccess, {})) {
        if (card) card->GetObject().DestroyNow();
        // Had the dropped card been the first one, its end would have been what made the open card
        // visible.
        m_upperCard->GetObject().SetActive(true);
    }
}

void Deck::StoreWasUpperCardName(std::string_view nameAndSuit) {
    m_wasUpperCardNamesAndSuits.push_back(nameAndSuit.empty() ? UpperCardNameAndSuit() : std::string(nameAndSuit));
}

void Deck::RemoveWasUpperCardNameAndSuit() {
    if (myassert(!m_wasUpperCardNamesAndSuits.empty(), "no earlier open card")) m_wasUpperCardNamesAndSuits.pop_back();
}

bool Deck::IsCanOpenCardNow() const {
    // A card still flying in from a combo cannot be turned yet.
    return !m_deckCards.empty() && !m_deckCards.back()->m_flyFromComboToDeck &&
           !IsTimeFromLastOpenCardLessWhenIgnoreInputTime(0);
}

bool Deck::IsCanMakeUndo() const {
    return !IsTimeFromLastOpenCardLessWhenIgnoreInputTime(0) && m_flayedToDeckCards.empty() && !IsHitPlayingOut();
}

bool Deck::IsTimeFromLastOpenCardLessWhenIgnoreInputTime(float addIgnoreTime) const {
    // With 0.2 added, the answer is true for the first 0.5 seconds after a turn.
    return m_timeFromLastOpenCard < m_timeFromLastOpenCardIgnoreInputTime + addIgnoreTime;
}
