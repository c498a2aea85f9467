#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "table/lockers/LockerKind.h"

namespace engine {
class BoxCollider;
class Canvas;
}  // namespace engine

class Card;
class GameBoard;
class RopeBridge;

/// An obstacle or an aid on a table card: it blocks the card, changes it with every turn, or acts on the table. Its
/// kind is the name of its object. What is plain data about a kind is in `LockerTraits`.
///
/// Events: LockerAddCardAction (the card's number).
class CardLocker : public engine::Component {
public:
    static void Describe(engine::Fields<CardLocker>& fields);

    // Set-up, drawing and what the board asks (CardLocker.cpp)

    void Init(GameBoard& board, int health);
    bool Is(LockerKind kind) const { return m_traits->kind == kind; }
    /// Starts a clip of its animator.
    void SetTrigger(std::string_view trigger);
    /// Null for any kind but a rope.
    RopeBridge* GetRope() const;

    void ShowLockersOnStartBoard();
    void CardWasStartOpenAnim();
    /// Keeps it from popping up over a card that still waits for its turn to flip.
    void HoldAppearance(float seconds);
    void CardWasStartCloseAnim(bool fromUndo);
    void MakeActionWhenCardWithLockerStartFlyToDeck();
    /// The board has found it uncovered. True only the first time.
    bool UpperCardLocker();
    void MakeActionByClickOnLocker();

    bool IsLockerCanFlyWithCardToDeck(bool prevTurn) const;
    bool IsLockerPotntiallyCanFlyWithCardToDeck() const { return Is(LockerKind::SurprizeBox); }
    bool IsLockerVisibleOnClosedCard() const { return m_traits->visibleOnClosedCard; }
    bool IsCardWithLockerCanOpen() const { return !Is(LockerKind::RocketBooster); }
    /// Once its card has opened, an overturn locker alone turns it.
    bool IsCardWithLockerShouldOpenByOpenCards() const {
        return !Is(LockerKind::Overturn) || !m_wasOnOpenedCardFirstTime;
    }
    bool IsLockerShouldMoveOnLoseBoardByTween() const { return Is(LockerKind::Overturn); }
    bool IsLockerCanMakeActionByClick() const { return Is(LockerKind::RocketBooster); }
    bool IsOneTimeShownLocker() const { return Is(LockerKind::Overturn); }

    void SetSiblingAsSortingOrder();
    void SetLockerAsUpper();
    void EnableOverrideSorting();
    void DisableOverrideSorting();
    void EnablePhisicsForRaycast();
    void DisablePhisicsForRaycast();

    // Turns (CardLockerTurns.cpp)

    /// On undo, `wasOpenedCardsId` lists the cards that were open when the move was made. It may be null.
    void WasMakedTurn(bool fromUndo, const std::vector<int>* wasOpenedCardsId);
    void StorePrevTurnHealth() { m_healtPrevTurn = m_health; }

    // Removal (CardLockerRemoval.cpp)

    void StartLockerDeleteEffect(float addDelay = 0);

    // One kind each (kinds/)

    /// The suit one step forward (+1) or back (-1) from its card's.
    std::string GetNextSafeSuitSuit(int direction) const;
    /// Puts its card's suit on the door. `previousSuit` is the one that slides out, if any.
    void VisualizeSafeSuit(std::string_view previousSuit = {});
    /// Sets the health and shows it on the dial.
    void SetSafeSuitHealth(int health);

    void SetBaseballLockerMaxHealth();
    void StartBaseballLockerAction();

    void SetSurprizeBoxLockerMaxHealth();
    void RestoreSurprizeBoxHealthAfterUndo(int health);

    void WasClickOnRightCard(const Card& card);
    void GenerateSpyglassTask(bool smoothChange);
    void VisualizeSpyglassTargetAndHealth(bool smoothChange);
    void EnableSpyglassHealthChecker();
    /// A spyglass picks a new task when no card left on the table can meet its present one.
    void RenewSpyglassTaskIfImpossible();

    void SetBlotLockerColor(std::string_view color);
    void SetStungunVisualHealth(bool smooth);
    void LockerAddCardAction(int cardNumber);

    engine::Ref<Card> m_attachedCard;
    /// A rope's second card.
    engine::Ref<Card> m_attachedCard2;
    std::string m_name;
    std::vector<engine::Ref<engine::BoxCollider>> m_boxColliders;
    int m_healtPrevTurn = 1;
    int m_health = 1;
    /// A blot's colour, or the rank or suit that a spyglass asks for.
    std::string m_lockerTask;
    /// A paint can's colour.
    std::string m_lockerSpecialParam;
    bool m_wasUpperFirstTime = false;
    bool m_wasOnOpenedCardFirstTime = false;
    /// From then on it takes part in no rule and no search.
    bool m_deleteEffectWasStarted = false;
    bool m_lockerShouldBeDeletedFromList = false;
    bool m_needSetPosAndScaleFromCardImage = true;
    bool m_needSetAnglesFromCardImage = true;

private:
    /// The child at that path; a missing one is reported.
    engine::Object* Child(std::string_view path) const;
    void ShowChild(std::string_view path, bool shown) const;
    /// Calls back unless the locker is gone by then, or its level is over.
    void Later(float delay, std::function<void()> call);
    void SetCollidersEnabled(bool enabled);
    void WasUpperFirstTime();

    /// Whether its card lies face up and at rest, and did so when the move that is being undone was made.
    bool IsCardShowing(bool fromUndo, const std::vector<int>* wasOpenedCardsId) const;
    void StepRank(bool up);
    void OverturnCard(bool fromUndo);

    void StartRemovalOfKind(float addDelay);
    void StartAlphaHideLocker();
    void DropFromBoard(float delay);

    void MakeSafeSuitTurn(bool fromUndo);
    void GenerateNextSafeSuitSuit(int direction);
    void OpenSafe();
    void MakeBaseballTurn(bool fromUndo);
    void MakeSurprizeBoxTurn();
    void InitSpyglass();
    void RemoveSpyglassCard();
    void InitPaintCan();
    void SpillPaintCan();
    void InitAddCards();
    void StartAddingCards();
    void OnAddCardEvent(std::string_view cardNumber);

    const LockerTraits* m_traits = &LockerTraitsOf("");
    engine::Ref<GameBoard> m_gameBoard;
    engine::Ref<engine::Canvas> m_canvas;
    int m_sortingOrderShift = 0;
};
