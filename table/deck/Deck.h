#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Card;
class CardLocker;
class DeckCard;
class GameBoard;

/// The face-down pile and the open card beside it, against which every table card is played.
///
/// The open card's name and suit change the moment a move begins; its picture follows when the card has turned or
/// landed. Whatever is still on its way never renames the open card, so an undo is never overridden.
class Deck : public engine::Component {
public:
    /// Builds the deck of a new level, with `cardsCountFromXml` cards left after the first is opened.
    void Init(GameBoard* gameBoard, int cardsCountFromXml);
    /// Spreads the pile out, and opens its first card.
    void StartShowAnim();
    void Update() override;

    // The pile (DeckPile.cpp)

    /// Returns the new cards. With `needForceNeedCard` one of them can be played on the table as it is now.
    std::vector<DeckCard*> AddCards(int cardsCount, bool needForceNeedCard, bool addJocker, bool needShowAnim,
                                    bool addToStart, bool needOpenCardAfterAdd);
    void RemoveUpperCardFromBaseball();
    /// The cards of the list are placed at once, even when the others slide.
    void UpdateDeckCardPositions(bool smooth, const std::vector<DeckCard*>& skipDromSmoothSetPosCards = {});
    bool IsDeckCardObj(const engine::Object* obj) const;
    /// Where in the world a gift of cards flies to.
    engine::Vec2 GetLockerAddCardFlyCardPosition() const;

    // The open card and its history

    /// Turns the deck. False when it is empty, or was turned a moment ago.
    bool OpenCard(bool needForceRightCard);
    void OpenCardAnimFinished(DeckCard* deckCard, std::string_view name, std::string_view suit);
    /// Puts the open card back on the pile, and drops the latest entry of the history.
    void UndoOpenDeckCard(std::string_view wasDeckUpperCardNameAndSuit);
    /// Holds at once and for good: pile cards that are still turning over are dropped.
    void ChangeUpperCardNameSuitAndImage(std::string_view name, std::string_view suit);
    void ChangeUpperCardNameSuitAndImage(std::string_view nameAndSuit);
    /// For the rules only; the picture stays.
    void RenameOpenCard(std::string_view nameAndSuit);
    /// Such as "7_clubs".
    std::string UpperCardNameAndSuit() const { return m_upperCardName + "_" + m_upperCardSuit; }
    /// An empty string stands for the open card.
    void StoreWasUpperCardName(std::string_view nameAndSuit = {});
    void RemoveWasUpperCardNameAndSuit();

    bool IsCanOpenCardNow() const;
    /// Not just after a turn of the deck, nor while a card flies to it or a hit plays out.
    bool IsCanMakeUndo() const;
    bool IsTimeFromLastOpenCardLessWhenIgnoreInputTime(float addIgnoreTime) const;

    // Cards in the air (DeckFlights.cpp)

    /// Makes a card taken from the table the open card, and returns how long it flies.
    float CardStartFlyToDeck(Card* card, float startFlyDelay);
    /// Throws the open card at a chain, blot or safe, which uncovers the card that was open before it.
    void FlyToAttachedLockerOnBoard(Card* cardToFly);
    /// From such a throw until the locker that it hit is gone.
    bool IsHitPlayingOut() const { return m_hitsPlayingOut > 0; }
    /// Leaves the history as it is.
    void AddJockerToUpperCard(engine::Vec2 fromPos);
    /// A card on top of the open card that is only there to be seen flying.
    Card& MakeFlyingCard(std::string_view nameAndSuit);
    int GetFlyedToDeckCardsCount() const { return static_cast<int>(m_flayedToDeckCards.size()); }

    /// Hidden until the first opening.
    engine::Ref<DeckCard> m_upperCard;
    std::string m_upperCardName;
    std::string m_upperCardSuit;
    /// The last is the top.
    std::vector<engine::Ref<DeckCard>> m_deckCards;
    /// The earlier open cards, the latest last.
    std::vector<std::string> m_wasUpperCardNamesAndSuits;
    /// In the order in which they were taken.
    std::vector<engine::Ref<Card>> m_flayedToDeckCards;
    std::vector<engine::Ref<DeckCard>> m_deckCardsInOpenProccess;
    float m_timeFromLastOpenCard = 1;
    bool m_deckUnfoldFinished = false;

private:
    DeckCard& MakeDeckCard(std::string_view nameAndSuit, float localX);
    void BuildPile(int cardsCount);
    void PartEqualNeighbours();
    /// The first two levels teach by a card that they know.
    void FixTopCardOfFirstLevels(std::string_view cardOfFirstLevel);
    void InsertIntoPile(DeckCard& card, int index);
    void ShowPileCardAfter(DeckCard& card, float delay);
    void AnnounceAddedCard(DeckCard& card, int number, bool thenOpen);

    void ChooseCardToOpen(DeckCard& card, bool needForceRightCard);
    void SetUpperCardName(std::string_view name, std::string_view suit);
    void DropOpenings();

    void CardFlyToDeckComplete(Card& card);
    /// Hides a card that has left the table, where undo will find it.
    void PutAway(Card& card);
    Card* TakeOpenCardOutOfTheAir();
    void UncoverPreviousCard();
    void FlyToAttachedLockerOnBoardFinish(Card& flyFromDeckCard, Card* card);

    static constexpr float m_timeFromLastOpenCardIgnoreInputTime = 0.3f;
    // The clips of a pile card cover the way between these two.
    static constexpr float kPileTopX = 25;
    static constexpr float kOpenCardX = 190;

    engine::Ref<GameBoard> m_gameBoard;
    bool m_wasTakedCardFromBoardAfterStartOpenUpperCard = false;
    int m_hitsPlayingOut = 0;
};
