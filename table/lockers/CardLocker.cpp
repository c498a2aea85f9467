/*
 * Sets a locker up and takes it through the events of its card: the start of the board, opening,
 * closing, and the flight to the deck. Init has to run first, since it finds the traits by the
 * object's name and fills the canvas and colliders that other methods use. From then on the traits
 * decide most branches. Once m_deleteEffectWasStarted is set, opening or closing the card no
 * longer changes the locker.
 */
#include "table/lockers/CardLocker.h"

#include <utility>

#include "core/util/SceneUtil.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Canvas.h"
#include "engine/templates/Fields.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/RopeBridge.h"

ENGINE_COMPONENT(CardLocker);

namespace {

constexpr float kRopeFadeInTime = 0.5f;
/// Lifts a rope above the deck while its cards fly there.
constexpr int kFlyingRopeOrderShift = 100;

}  // namespace

void CardLocker::Describe(engine::Fields<CardLocker>& fields) {
    fields.AddEvent("LockerAddCardAction", &CardLocker::OnAddCardEvent);
}

void CardLocker::Init(GameBoard& board, int health) {
    engine::Object& object = GetObject();
    m_gameBoard = board;
    m_name = object.Name();
    m_traits = &LockerTraitsOf(m_name);
    m_canvas = object.GetOrAdd<engine::Canvas>();
    m_canvas->SetSortingLayer("CardsLayer");
    m_health = health;
    const auto colliders = object.GetAllBelow<engine::BoxCollider>();
    // Gathered once, so a collider added below this object later is not switched by
    // SetCollidersEnabled.
    m_boxColliders.assign(colliders.begin(), colliders.end());
    m_needSetPosAndScaleFromCardImage = m_needSetAnglesFromCardImage = m_traits->followsCard;

    switch (m_traits->kind) {
        case LockerKind::AddCards: InitAddCards(); break;
        case LockerKind::Baseball: SetBaseballLockerMaxHealth(); break;
        case LockerKind::PaintCan: InitPaintCan(); break;
        case LockerKind::Spyglass: InitSpyglass(); break;
        case LockerKind::Rope:
            // Draws the rope one step above its sibling order. Its alpha starts at 0 because
            // ShowLockersOnStartBoard fades it in.
            m_sortingOrderShift = 1;
            if (RopeBridge* rope = GetRope()) rope->SetRopeAlpha(0);
            break;
        default: break;
    }
    // Comes after the switch, so that a health changed by the set-up of a kind is also the one
    // stored for the previous turn.
    StorePrevTurnHealth();
}

void CardLocker::SetTrigger(std::string_view trigger) {
    auto* animator = GetObject().Get<engine::Animator>();
    if (myassert(animator, "a locker without an animator")) animator->SetTrigger(trigger);
}

RopeBridge* CardLocker::GetRope() const {
    return GetObject().Get<RopeBridge>();
}

// A rope fades in by its alpha and needs no trigger. Of the rest, only kinds visible on a closed
// card appear here; the others wait for CardWasStartOpenAnim.
void CardLocker::ShowLockersOnStartBoard() {
    if (RopeBridge* rope = GetRope()) {
        rope->MoveRopeAlpha(0, 1, kRopeFadeInTime, 0);
    } else if (!m_attachedCard) {
        myassert(Is(LockerKind::AddCards), "a locker without a card");
    } else if (IsLockerVisibleOnClosedCard() && !m_attachedCard->m_opened) {
        SetTrigger("appearing_smooth");
    }
}

void CardLocker::CardWasStartOpenAnim() {
    // Set before the early return, so an opening that shows nothing counts too. The turn of an
    // overturn locker and IsCardWithLockerShouldOpenByOpenCards both read this flag.
    const bool openedBefore = std::exchange(m_wasOnOpenedCardFirstTime, true);
    if (m_deleteEffectWasStarted || IsLockerVisibleOnClosedCard() || (IsOneTimeShownLocker() && openedBefore)) return;

    if (Is(LockerKind::SurprizeBox)) {
        SetTrigger(m_health > 0 ? "appearing_box_and_clown" : "appearing_box");
        return;
    }
    SetTrigger("appearing_smooth");
    switch (m_traits->kind) {
        case LockerKind::SafeSuit: VisualizeSafeSuit(); break;
        case LockerKind::Spyglass: GenerateSpyglassTask(false); break;
        case LockerKind::Baseball: SetBaseballLockerMaxHealth(); break;
        default: break;
    }
}

// Stops the animator instead of delaying the trigger, then sets its speed back to 1. Kinds visible
// on a closed card are left out, as opening the card starts no clip for them.
void CardLocker::HoldAppearance(float seconds) {
    auto* animator = GetObject().Get<engine::Animator>();
    if (seconds <= 0 || !animator || IsLockerVisibleOnClosedCard()) return;
    animator->SetSpeed(0);
    After(seconds, [animator] { animator->SetSpeed(1); });
}

void CardLocker::CardWasStartCloseAnim(bool /*fromUndo*/) {
    // An overturn locker is passed over here, since OverturnCard plays a clip of its own when it
    // closes the card.
    if (m_deleteEffectWasStarted || IsLockerVisibleOnClosedCard() || IsOneTimeShownLocker()) return;
    SetTrigger("stay_hided");
}

void CardLocker::MakeActionWhenCardWithLockerStartFlyToDeck() {
    if (RopeBridge* rope = GetRope()) {
        m_canvas->SetSortingLayer("HudLayer");
        // Goes from 1 to 101, and has to change before SetSiblingAsSortingOrder reads it.
        m_sortingOrderShift += kFlyingRopeOrderShift;
        SetSiblingAsSortingOrder();
        rope->m_canSimulateOnLateUpdate = true;
        return;
    }
    if (!myassert(m_attachedCard, "a locker without a card")) return;
    // The locker stops copying the card's image and becomes a child of the card instead, so it
    // travels along. Keep::World holds its place on the screen while the parent changes.
    m_needSetPosAndScaleFromCardImage = m_needSetAnglesFromCardImage = false;
    GetObject().SetParent(&m_attachedCard->GetObject(), engine::Keep::World);
    DisableOverrideSorting();
}

bool CardLocker::UpperCardLocker() {
    // The flag goes up before the action, so a paint can or an add_cards locker that is reported
    // again does not start its removal twice.
    if (std::exchange(m_wasUpperFirstTime, true)) return false;
    WasUpperFirstTime();
    return true;
}

void CardLocker::WasUpperFirstTime() {
    if (m_traits->actsWhenUncovered) StartLockerDeleteEffect();
}

void CardLocker::MakeActionByClickOnLocker() {
    if (myassert(IsLockerCanMakeActionByClick(), "this locker does not answer to taps")) StartLockerDeleteEffect();
}

bool CardLocker::IsLockerCanFlyWithCardToDeck(bool prevTurn) const {
    // A surprize box stays behind while its health is above 0. If the health was 1 on the previous
    // turn and is 0 now, the answer is false with prevTurn and true without it.
    const bool holdsClown = Is(LockerKind::SurprizeBox) && (prevTurn ? m_healtPrevTurn : m_health) > 0;
    return m_traits->leavesWithCard && !holdsClown;
}

void CardLocker::SetSiblingAsSortingOrder() {
    const int order = CommonFunctions::GetSortingOrderBySibling(GetObject().SiblingIndex());
    m_canvas->SetSortingOrder(m_sortingOrderShift + order);
}

void CardLocker::SetLockerAsUpper() {
    GetObject().SetAsLastSibling();
    // Sorting orders are derived from sibling indices, which the line above has just changed.
    m_gameBoard->ApplaySiblingToSortingOrder();
}

void CardLocker::EnableOverrideSorting() {
    m_canvas->SetOverrideSorting(true);
}

void CardLocker::DisableOverrideSorting() {
    m_canvas->SetOverrideSorting(false);
}

void CardLocker::EnablePhisicsForRaycast() {
    SetCollidersEnabled(true);
}

void CardLocker::DisablePhisicsForRaycast() {
    SetCollidersEnabled(false);
}

void CardLocker::SetCollidersEnabled(bool enabled) {
    for (engine::BoxCollider* collider : m_boxColliders) {
        // A collider may have been destroyed since Init collected it.
        if (collider) collider->SetEnabled(enabled);
    }
}

engine::Object* CardLocker::Child(std::string_view path) const {
    engine::Object* child = GetObject().Find(path);
    if (!child) myassert(false, m_name + " has no " + std::string(path));
    return child;
}

void CardLocker::ShowChild(std::string_view path, bool shown) const {
    if (engine::Object* child = Child(path)) child->SetActive(shown);
}

void CardLocker::Later(float delay, std::function<void()> call) {
    // The timer hangs on the level object, and the Ref is tested right before the call, so a
    // callback may use the locker's members. Needs the board that Init stores.
    engine::After(m_gameBoard->m_level, delay, [self = engine::Ref<CardLocker>(this), call = std::move(call)] {
        if (self) call();
    });
}
