// The records of moves, and taking each kind of move back.

#include <algorithm>
#include <utility>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Motion.h"
#include "core/util/Numbers.h"
#include "engine/animation/Animator.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "table/hud/ComboBar.h"
#include "table/lockers/CardLocker.h"
#include "table/undo/BoosterPrices.h"

using namespace CommonFunctions;
using engine::Keep;
using engine::Object;
using engine::Ref;
using engine::Tween;

namespace {

// Starts only once the price is paid, so a refused payment leaves input alone. UndoTake then sets
// a longer pause of its own.
constexpr float kUndoInputPause = 0.6f;
constexpr float kButtonHideTime = 1;

constexpr float kScrollBackTime = 0.25f;
constexpr float kReturnDelay = 0.01f;
// Must stay longer than kScrollBackTime, 0.3 against 0.25 seconds, because ReturnCardToBoard works
// out the card's target from where the layer stands at that moment.
constexpr float kReturnDelayAfterScroll = 0.3f;
constexpr float kCardReturnTime = 0.3f;
constexpr float kSettleDelay = 0.1f;
/// Outlasts the return of a taken card.
constexpr float kTakeUndoPause = 0.8f;

constexpr float kHitReturnTime = 0.5f;
constexpr float kSafeFadeInTime = 0.3f;
constexpr float kJokerReturnTime = 0.7f;

// Keyed by the card's id and not by the locker, since an undo may give the card a new locker
// object. Lockers without a card are left out.
std::map<int, int> HealthsByCardId(const std::vector<CardLocker*>& lockers) {
    std::map<int, int> healths;
    for (const CardLocker* locker : lockers) {
        if (locker->m_attachedCard) healths[locker->m_attachedCard->m_uid] = locker->m_health;
    }
    return healths;
}

// A null card and a card without an entry both give nullopt, and the callers then leave the
// locker's health as it is.
std::optional<int> RecordedHealth(const std::map<int, int>& healths, const Card* card) {
    const auto found = card ? healths.find(card->m_uid) : healths.end();
    if (!myassert(found != healths.end(), "no health was recorded for the locker")) return std::nullopt;
    return found->second;
}

int ReadRecordedNumber(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    myassert(number.has_value(), "not a number");
    return number.value_or(0);
}

// Reads the name kept on the card, because the locker itself may already be gone when the undo
// asks.
LockerKind RememberedLockerKind(const Card& card) {
    return LockerTraitsOf(card.m_wasAttachedLockerName).kind;
}

}  // namespace

// Call it before the move changes the table: the open cards and the deck's history are read on the
// spot, while the healths come from the last BuildSurpizesBoxHealthBeforeClick. The returned
// reference is the stored record, so the caller can still fill in what is not set here, such as
// m_wasTurn or m_drawnCardNameAndSuit.
UndoInfo& GameBoard::AddUndoInfo(MoveType moveType, std::string_view cardNameAndSuit, Card* card, int wasComboCounter,
                                 int wasAdditionalTaskStep) {
    UndoInfo& undoInfo = m_undoInfo.emplace_back();
    undoInfo.m_moveType = moveType;
    undoInfo.m_cardNameAndSuit = cardNameAndSuit;
    undoInfo.m_card = card;
    undoInfo.m_wasComboCounter = wasComboCounter;
    undoInfo.m_wasAdditionalTaskStep = wasAdditionalTaskStep;
    undoInfo.m_surprizeBoxHealth = m_surprizeBoxesHealth;
    undoInfo.m_safeSuitHealth = m_safeSuitHealth;
    undoInfo.m_deckHistory = m_deck->m_wasUpperCardNamesAndSuits;
    for (const Card* tableCard : m_cards) {
        // The locker of a card that is still turning over sits the turn out, and so has nothing to take back.
        if (tableCard->m_opened && !tableCard->m_inOpenProcess) undoInfo.m_openedCardsId.push_back(tableCard->m_uid);
    }
    // UndoTake takes -1 in this field to mean that there is no scroll to take back.
    if (m_scrollBoard && moveType == MoveType::TAKE_CARD_FROM_BOARD) {
        undoInfo.m_wasCardsLayerPosX = static_cast<int>(m_cardsLayerMoveToPosX);
    }
    UpdateUndoButtonVisible(false);
    return undoInfo;
}

// Records that held a negative counter, which UndoMove would have skipped, also become 0, so
// undoing them sets the combo bar too.
void GameBoard::SetAllUndoInfoComboCounterToZero() {
    for (UndoInfo& undoInfo : m_undoInfo) undoInfo.m_wasComboCounter = 0;
}

// Has to run before a click changes any health, as AddUndoInfo copies these two maps into the new
// record.
void GameBoard::BuildSurpizesBoxHealthBeforeClick() {
    m_surprizeBoxesHealth = HealthsByCardId(GetAllCardLockersWitName("surprize_box"));
    m_safeSuitHealth = HealthsByCardId(GetAllCardLockersWitName("safe_suit"));
}

// The button shows while there is at least one record, and an unchanged state returns early so
// that the animation is not triggered again. At the start of a board the state is applied
// regardless, and an empty list switches the button off at once without the hide animation.
void GameBoard::UpdateUndoButtonVisible(bool onStartBoard) {
    const bool hidden = m_undoInfo.empty();
    if (std::exchange(m_buttonUndoHided, hidden) == hidden && !onStartBoard) return;

    // Only the wait is cancelled: the button may be sliding with the rest of the HUD.
    m_undoButtonHideCall.Cancel();
    m_buttonUndo->SetActive(!(hidden && onStartBoard));
    if (!m_buttonUndo->IsActive()) return;

    m_buttonUndo->Get<engine::Animator>()->SetTrigger(hidden ? "hide" : "show");
    // The object stays active for a second so that the hide animation can play. Without the cancel
    // above, a button shown again within that second would be switched off.
    if (hidden) m_undoButtonHideCall = After(kButtonHideTime, [this] { m_buttonUndo->SetActive(false); });
}

// Stale records are dealt with first. If any were dropped, this press ends there: nothing is paid
// and no move is taken back, and the next press works on what is left.
void GameBoard::MakeUndoAction(bool fromTutor) {
    if (!myassert(!m_undoInfo.empty(), "no move to undo") || IsUndoHeldUp()) return;

    if (!DropStaleUndoInfo()) {
        // Payment comes before the record is removed, so a failed payment leaves the list
        // untouched. The tutorial does not pay.
        if (!fromTutor && !PayForBooster("undo", GetUseUndoCost(m_useUndoIdx), m_useUndoIdx)) return;
        SetIgnoreMouseInputTime(kUndoInputPause);
        UpdateHudTexts(false);

        const UndoInfo undoInfo = std::move(m_undoInfo.back());
        m_undoInfo.pop_back();
        UndoMove(undoInfo);
    }
    UpdateUndoButtonVisible(false);
}

// Needs at least one record, as it reads the last one; MakeUndoAction checks that first.
bool GameBoard::IsUndoHeldUp() const {
    if (m_ropeCardInClickQueue || !m_deck->IsCanMakeUndo()) return true;

    // A freed card that a shot or a rocket is on its way to cannot be locked up again.
    const UndoInfo& last = m_undoInfo.back();
    // The stale test has to come before m_card is used, since a hit whose card is null counts as
    // stale.
    return last.m_moveType == MoveType::FLY_DECK_CARD_TO_CARD_WITH_ATTACHED_LOCKER && !IsUndoInfoStale(last) &&
           last.m_card->m_forceNotUpperCardTimeLeft > 0 && IsLockerRemovingCards();
}

// Tells whether the table has changed too much for the record to be taken back. A take is stale
// only when its card is null, and deck turns and jokers never are.
bool GameBoard::IsUndoInfoStale(const UndoInfo& undoInfo) const {
    const Card* card = undoInfo.m_card;
    if (undoInfo.m_moveType == MoveType::TAKE_CARD_FROM_BOARD) return !card;
    if (undoInfo.m_moveType != MoveType::FLY_DECK_CARD_TO_CARD_WITH_ATTACHED_LOCKER) return false;

    // A safe's card left the table with the hit. Any other must still lie there, and not have been blotted since.
    if (!card) return true;
    if (RememberedLockerKind(*card) == LockerKind::SafeSuit) return false;
    return card->m_attachedLocker || std::ranges::count(m_cards, card, &Ref<Card>::Get) == 0;
}

// Stops at the first usable record from the end, so older stale ones stay until they come last. A
// good record followed by two stale ones loses two and gives true; a stale one followed by a good
// one loses none.
bool GameBoard::DropStaleUndoInfo() {
    const std::size_t countBefore = m_undoInfo.size();
    while (!m_undoInfo.empty() && IsUndoInfoStale(m_undoInfo.back())) m_undoInfo.pop_back();
    return m_undoInfo.size() < countBefore;
}

void GameBoard::UndoMove(const UndoInfo& undoInfo) {
    // The turn is taken back before the switch, so a locker that UndoHit creates there does not
    // receive it.
    if (undoInfo.m_wasTurn) SendWasMakedTurnToLockers(true, &undoInfo.m_openedCardsId);
    // A negative value means that the move recorded nothing for the combo bar; the task's step
    // below follows the same rule.
    if (undoInfo.m_wasComboCounter >= 0) m_comboBar->WasMakedUndo(undoInfo.m_wasComboCounter);
    if (undoInfo.m_wasAdditionalTaskStep >= 0) m_additionalTask->WasMakedUndo(undoInfo.m_wasAdditionalTaskStep);

    switch (undoInfo.m_moveType) {
        case MoveType::TAKE_CARD_FROM_DECK: UndoDeckTurn(undoInfo); break;
        case MoveType::TAKE_CARD_FROM_BOARD: UndoTake(undoInfo); break;
        case MoveType::FLY_DECK_CARD_TO_CARD_WITH_ATTACHED_LOCKER: UndoHit(undoInfo); break;
        case MoveType::BUY_JOKER: UndoJoker(undoInfo); break;
    }
    // Comes after the switch so that the recorded history replaces whatever the deck calls made
    // there have left in it.
    m_deck->m_wasUpperCardNamesAndSuits = undoInfo.m_deckHistory;
}

// The record holds two cards: the drawn one returns to the pile, and m_cardNameAndSuit is the one
// that was open before it.
void GameBoard::UndoDeckTurn(const UndoInfo& undoInfo) {
    PutOpenCardBackOnPile(undoInfo.m_drawnCardNameAndSuit, undoInfo.m_cardNameAndSuit);
    RestoreSurprizesHealthFromUndo(undoInfo);
}

void GameBoard::PutOpenCardBackOnPile(std::string_view openCard, std::string_view cardBefore) {
    // After a dropped record another card may be showing than the one that came from the pile.
    m_deck->RenameOpenCard(openCard);
    m_deck->UndoOpenDeckCard(cardBefore);
    if (m_endTurnButton->IsActive()) HideEndTurnButton();
}

// Without a scroll the card sets off at 0.01 seconds, lands at 0.31 and the table settles at 0.41,
// while input is paused for 0.81. With a scroll the same steps come at 0.3, 0.6 and 0.7, with a
// pause of 1.1.
void GameBoard::UndoTake(const UndoInfo& undoInfo) {
    const bool scrollsBack = undoInfo.m_wasCardsLayerPosX != -1;
    if (scrollsBack) {
        MoveCardsLayerToPosition(static_cast<float>(undoInfo.m_wasCardsLayerPosX), kScrollBackTime, true, false);
    }

    const float delay = scrollsBack ? kReturnDelayAfterScroll : kReturnDelay;
    // The record is captured by value because MakeUndoAction's own copy is gone by the time this
    // runs.
    engine::After(m_level, delay, [this, undoInfo] {
        if (!myassert(undoInfo.m_card, "the taken card is gone")) return;
        ReturnCardToBoard(*undoInfo.m_card, undoInfo.m_cardNameAndSuit);
        RestoreSurprizesHealthFromUndo(undoInfo);
    });
    SetIgnoreMouseInputTime(delay + kTakeUndoPause);
    m_timeToNotMoveCardsLayerLeft = delay + kTakeUndoPause;
}

void GameBoard::ReturnCardToBoard(Card& card, std::string_view upperCardNameAndSuit) {
    m_deck->ChangeUpperCardNameSuitAndImage(upperCardNameAndSuit);

    // The locker that left with the card may still be fading; the card gets a new one.
    card.m_attachedLocker = nullptr;

    Object& object = card.GetObject();
    engine::CancelTweens(object);
    object.SetActive(true);
    // Under the deck and last among its children, the card sets off from the open card's place;
    // PutReturnedCardOnTable moves it back to the cards' layer.
    object.SetParent(&m_deck->GetObject(), Keep::Local);
    object.SetAsLastSibling();
    object.SetLocalScale(1);
    object.SetWorldPosition(m_deck->m_upperCard->GetObject().WorldPosition());
    object.SetWorldRotation(card.m_initialEulerAngles);
    card.SetTrigger("stay_opened");

    // The stored global position belongs to the layer's starting place, so the layer's shift since
    // then is added. If the layer went from x 0 to -3, a card that began at 5 flies to 2.
    const engine::Vec2 scrolled{m_cardsLayer->WorldPosition().x - m_cardsLayerInitialPos.x, 0};
    Tween(object).ScaleTo(card.m_cardScale, kCardReturnTime);
    Tween(object)
        .MoveTo(card.m_initialPosGlobal + scrolled, kCardReturnTime)
        .OwnedBy(m_level)
        .OnComplete([this, &card] { PutReturnedCardOnTable(card); });
}

void GameBoard::PutReturnedCardOnTable(Card& card) {
    Object& object = card.GetObject();
    object.SetParent(m_cardsLayer, Keep::World);
    // The exact local place is set again after the change of parent, so small errors of the flight
    // do not stay.
    object.SetLocalPosition(card.m_initialPosLocal);
    object.SetLocalScale(card.m_cardScale);

    const LockerTraits& locker = LockerTraitsOf(card.m_wasAttachedLockerName);
    const bool isBox = locker.kind == LockerKind::SurprizeBox;
    RejoinTable(card);
    // A new locker is made only where the old one went away with the card, with ropes left out. A
    // box is put back whatever its leavesWithCard says.
    if (isBox || (locker.leavesWithCard && locker.kind != LockerKind::Rope)) {
        CreateLockerAndAttachToCard(card, locker.name, isBox ? 0 : 1).CardWasStartOpenAnim();
    }
    engine::After(m_level, kSettleDelay, [this] { SettleTableAfterUndo(); });
}

// Serves both a taken card and the card of a safe. The card joins at the end of m_cards, whatever
// its place was before, and sorting is applied last so that it includes this card.
void GameBoard::RejoinTable(Card& card) {
    m_cards.emplace_back(card);
    card.EnablePhisicsForRaycast();
    card.EnableOverrideSorting();
    ApplaySiblingToSortingOrder();
}

void GameBoard::SettleTableAfterUndo() {
    CloseNotUpperCards(true);
    UpdateCardsImageColor();

    // The lock set by UndoTake may still be running, so it is lifted for this one check and then
    // put back.
    const float scrollLock = std::exchange(m_timeToNotMoveCardsLayerLeft, 0.0f);
    CheckIfNeedScrollCardsLeft(true);
    m_timeToNotMoveCardsLayerLeft = scrollLock;
}

void GameBoard::CloseNotUpperCards(bool fromUndo) {
    for (Card* card : m_cards) {
        if (IsUpperCard(*card)) continue;
        if (card->m_opened && !card->m_dontCloseAfterUndo && !card->m_shouldBeOpenedOnStartBoard) card->Close(fromUndo);

        CardLocker* locker = card->m_attachedLocker;
        // The exchange stands last in the condition, so the flag is cleared only when the locker
        // really is hidden, and a second pass does not trigger it again.
        if (fromUndo && !card->m_opened && locker && locker->IsOneTimeShownLocker() &&
            std::exchange(locker->m_wasOnOpenedCardFirstTime, false)) {
            locker->SetTrigger("stay_hided");
        }
    }
}

void GameBoard::UndoHit(const UndoInfo& undoInfo) {
    // The card cannot be null here: MakeUndoAction drops stale records first, and a hit without a
    // card is stale.
    Card& card = *undoInfo.m_card;
    RestoreHitLocker(card, undoInfo);
    ReturnDeckCardFromCardWithAttachedLocker(card, undoInfo.m_cardNameAndSuit);
    ApplaySiblingToSortingOrder();
    RestoreSurprizesHealthFromUndo(undoInfo);

    if (undoInfo.m_needReturnOpenCardInDeck.empty()) return;
    PutOpenCardBackOnPile(undoInfo.m_needReturnOpenCardInDeck, undoInfo.m_cardNameAndSuit);
    // Hidden until the flying card lands, when ReturnDeckCardFromCardWithAttachedLocker shows it
    // again. Otherwise the same card would be seen twice.
    m_deck->m_upperCard->GetObject().SetActive(false);
}

void GameBoard::RestoreHitLocker(Card& card, const UndoInfo& undoInfo) {
    const LockerTraits& traits = LockerTraitsOf(card.m_wasAttachedLockerName);
    const bool isBlot = traits.kind == LockerKind::Blot;
    const bool isSafe = traits.kind == LockerKind::SafeSuit;
    if (!myassert(isBlot || isSafe || traits.kind == LockerKind::Chain, "no such locker can be hit")) return;

    CardLocker& locker = CreateLockerAndAttachToCard(card, traits.name, 1);
    if (isBlot) {
        locker.SetBlotLockerColor(std::string(card.m_wasAttachedLockerTask));
    } else {
        locker.SetTrigger("appearing_smooth");
    }
    if (isSafe) RestoreSafe(card, locker, undoInfo);
}

void GameBoard::RestoreSafe(Card& card, CardLocker& safe, const UndoInfo& undoInfo) {
    card.GetObject().SetActive(true);
    // Ends the forced cover early; otherwise the card would go on counting down as covered after
    // its return.
    card.m_forceNotUpperCardTimeLeft = 0;
    card.m_canApplayMouseClick = true;
    card.SetTrigger("stay_opened");
    for (Object* faded : {card.m_imageRoot.Get(), card.m_shadowRoot.Get()}) Tween(*faded).FadeTo(1, kSafeFadeInTime);
    RejoinTable(card);

    safe.VisualizeSafeSuit();
    if (const auto health = RecordedHealth(undoInfo.m_safeSuitHealth, &card)) safe.SetSafeSuitHealth(*health);
    // Waits as long as the deck card's flight, so covered cards turn over once it has landed.
    engine::After(m_level, kHitReturnTime, [this] { CloseNotUpperCards(true); });
}

void GameBoard::ReturnDeckCardFromCardWithAttachedLocker(Card& card, const std::string& cardNameAndSuit) {
    Object& flying = m_deck->MakeFlyingCard(cardNameAndSuit).GetObject();
    flying.SetWorldPosition(card.GetObject().WorldPosition());
    flying.SetLocalScale(card.GetObject().LocalScale());
    flying.SetLocalRotation(card.GetObject().LocalRotation());

    Tween(flying).RotateTo(0, kHitReturnTime);
    Tween(flying)
        .MoveTo(m_deck->m_upperCard->GetObject().WorldPosition(), kHitReturnTime)
        .OwnedBy(m_level)
        .OnComplete([this, &flying, cardNameAndSuit] {
            flying.Destroy();
            m_deck->ChangeUpperCardNameSuitAndImage(cardNameAndSuit);
            m_deck->m_upperCard->GetObject().SetActive(true);
        });
}

void GameBoard::UndoJoker(const UndoInfo& undoInfo) {
    // The text is stock, price, name and suit joined by underscores. One that starts with "0_300_"
    // means an empty stock and a price of 300, so 300 coins come back.
    const std::vector<std::string> pieces = Split(undoInfo.m_cardNameAndSuit, '_');
    if (!myassert(pieces.size() == 4, "a joker's record needs stock, price, name and suit")) return;

    // Must come before the open card is changed, because the flying joker is a clone of what that
    // card shows now.
    FlyJokerUndoAction(ReadRecordedNumber(pieces[0]), ReadRecordedNumber(pieces[1]));
    m_deck->ChangeUpperCardNameSuitAndImage(pieces[2], pieces[3]);
    RestoreSurprizesHealthFromUndo(undoInfo);
}

void GameBoard::FlyJokerUndoAction(int stock, int price) {
    const Object& openCard = m_deck->m_upperCard->GetObject();
    Object& joker = openCard.Clone(openCard.Parent());
    joker.SetLocalScale(1);
    joker.Get<DeckCard>()->DisablePhisicsForRaycast();

    Tween(joker).ScaleTo(0, kJokerReturnTime);
    Tween(joker)
        .MoveAlong(BuildFlyCurve(joker.WorldPosition(), m_buttonJoker->WorldPosition(), 90, 0.25f, 2), kJokerReturnTime)
        .Ease(engine::Ease::InOutSine)
        .OwnedBy(m_level)
        .OnComplete([this, &joker, stock, price] {
            joker.Destroy();
            // The refund mirrors the purchase: a joker from stock returns to stock, any other
            // returns its price. It is given on landing, hence the second update of the HUD texts.
            if (stock > 0) {
                Profile().ChangeBoosterCount("joker", 1);
            } else {
                Profile().ChangeCoinsCount(price);
            }
            UpdateHudTexts(false);
        });
}

void GameBoard::RestoreSurprizesHealthFromUndo(const UndoInfo& undoInfo) {
    const std::vector<CardLocker*> boxes = GetAllCardLockersWitName("surprize_box");
    for (CardLocker* box : boxes) {
        // A box without a recorded health keeps its present one.
        const std::optional<int> health = RecordedHealth(undoInfo.m_surprizeBoxHealth, box->m_attachedCard);
        if (health) box->RestoreSurprizeBoxHealthAfterUndo(*health);
    }
    if (!boxes.empty()) UpdateCardsImageColor();
}
