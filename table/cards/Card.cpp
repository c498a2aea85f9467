/*
 * Runs a single card on the table: its parts and id, its forced cover, the pose of its locker and
 * the questions that the board asks about it. Init has to come first, as the board, image and
 * canvas it stores are used later without a check. Update then applies a waiting sorting change
 * and counts the cover down, and LateUpdate copies the picture's pose to the locker. The border
 * tests measure the card's corners against the board's scale, and the board is asked to repaint
 * when a cover ends.
 */
#include "table/cards/Card.h"

#include <algorithm>
#include <cmath>

#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "table/GameBoard.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"

ENGINE_COMPONENT(Card);

namespace {

/// A safe's dial shows this much right after its suit has changed.
constexpr int kFreshSafeHealth = 3;

float WorldX(const engine::Ref<engine::Object>& marker) {
    return marker->WorldPosition().x;
}

}  // namespace

void Card::Describe(engine::Fields<Card>& fields) {
    fields.Add("imageRoot", &Card::m_imageRoot)
        .Add("shadowRoot", &Card::m_shadowRoot)
        .Add("shadowImage", &Card::m_shadowImage)
        .Add("ropePointDown", &Card::m_ropePointDown)
        .Add("ropePointUp", &Card::m_ropePointUp)
        .Add("cornerObjects", &Card::m_cornerObjects)
        .AddEvent("WasMiddleOfOpenAnim", &Card::WasMiddleOfOpenAnim)
        .AddEvent("WasMiddleOfCloseAnim", &Card::WasMiddleOfCloseAnim)
        .AddEvent("EndFlip", &Card::EndFlip)
        .AddEvent("CardEndFlyOnStartBoard", &Card::CardEndFlyOnStartBoard);
}

void Card::Init(GameBoard* gameBoard) {
    // The number comes from a counter shared by the cards, and undo records use it to find the
    // health of a card's locker.
    m_uid = m_globalUid++;
    m_gameBoard = gameBoard;
    const engine::Object& object = GetObject();
    m_boxCollider = object.Get<engine::BoxCollider>();
    m_animator = object.Get<engine::Animator>();
    m_image = object.Find<engine::Image>("root/image");
    m_canvas = object.Get<engine::Canvas>();
    m_canvas->SetSortingLayer("CardsLayer");
}

void Card::Update() {
    // The counter grows only after this test, so a request made before the first Update waits for
    // a later one.
    if (m_updateCnt > 0 && m_needActionWithOverrideSorting != NeedActionWithOverrideSorting::NONE) {
        SetOverrideSorting(m_needActionWithOverrideSorting == NeedActionWithOverrideSorting::SET_TRUE);
    }
    ++m_updateCnt;

    const float seconds = engine::Time().Delta();
    UpdateForcedCover(seconds);
    WatchFlips(seconds);
}

void Card::UpdateForcedCover(float seconds) {
    if (m_forceNotUpperCardTimeLeft <= 0) return;
    m_forceNotUpperCardTimeLeft -= seconds;
    // Reached once per cover, in the frame that uses up the time: 0.05 seconds left with frames of
    // 0.03 gives 0.02, then -0.01 and the repaint.
    if (m_forceNotUpperCardTimeLeft <= 0) m_gameBoard->UpdateCardsImageColor();
}

// A locker is no child of its card, yet it shakes, turns and flies with the picture.
void Card::LateUpdate() {
    if (!m_attachedLocker) return;
    engine::Object& locker = m_attachedLocker->GetObject();
    const engine::Object& face = m_image->GetObject();
    if (m_attachedLocker->m_needSetPosAndScaleFromCardImage) {
        locker.SetWorldPosition(face.WorldPosition());
        // The three scales are multiplied by hand as the locker inherits none of them. The
        // absolute value keeps a mirrored card from mirroring its locker: -0.8 counts as 0.8.
        locker.SetLocalScale(glm::abs(GetObject().LocalScale()) * m_imageRoot->LocalScale() * face.LocalScale());
    }
    if (m_attachedLocker->m_needSetAnglesFromCardImage) locker.SetWorldRotation(face.WorldRotation());
}

bool Card::HasLocker(std::string_view lockerName) const {
    return m_attachedLocker && m_attachedLocker->m_name == lockerName;
}

std::string Card::GetPrevTurnCardName() const {
    if (HasLocker("up_card")) return CommonFunctions::GetPrevCardName(m_name);
    if (HasLocker("down_card")) return CommonFunctions::GetNextCardName(m_name);
    return m_name;
}

// Only a safe at full fresh health has changed suit in the last turn, so only then is the suit one
// step back returned.
std::string Card::GetPrevTurnCardSuit() const {
    const bool hasJustChanged = HasLocker("safe_suit") && m_attachedLocker->m_health == kFreshSafeHealth;
    return hasJustChanged ? m_attachedLocker->GetNextSafeSuitSuit(-1) : m_suit;
}

bool Card::IsCardWithSimpleNameAndSuit() const {
    return CommonFunctions::IsRankName(m_name) && CommonFunctions::IsSuitName(m_suit);
}

bool Card::IsCanBeUsedInLuckyAction() const {
    return IsCardWithSimpleNameAndSuit() && !m_doubleCard && !m_wasOpened && !m_forceCardNameFromXml;
}

void Card::EnablePhisicsForRaycast() {
    if (m_boxCollider) m_boxCollider->SetEnabled(true);
}

void Card::DisablePhisicsForRaycast() {
    if (m_boxCollider) m_boxCollider->SetEnabled(false);
}

engine::Vec2 Card::GetCardLeftCornerPos() const {
    // Corners are compared by world x because a turned card may have any of them furthest left.
    // The list must not be empty.
    return std::ranges::min(m_cornerObjects, {}, WorldX)->WorldPosition();
}

engine::Vec2 Card::GetCardRightCornerPos() const {
    return std::ranges::max(m_cornerObjects, {}, WorldX)->WorldPosition();
}

float Card::GetCardLeftCornerShiftDeltaFromDefault() const {
    return CornerShift(GetCardLeftCornerPos());
}

float Card::GetCardRightCornerShiftDeltaFromDefault() const {
    return CornerShift(GetCardRightCornerPos());
}

float Card::CornerShift(engine::Vec2 corner) const {
    // Gives how much further the corner reaches than an upright card's edge. With a scaled half
    // width of 50, a corner 58 away gives 8.
    return std::abs(corner.x - GetObject().WorldPosition().x) - kHalfWidth * m_gameBoard->m_cardsLayerScale;
}

bool Card::CheckIsCardOverRightBorder() {
    const bool isOver = m_gameBoard->IsPositionOverRightBorder(GetObject().WorldPosition().x,
                                                               GetCardRightCornerShiftDeltaFromDefault());
    // True only when the side has changed since the last call, so asking twice without movement
    // gives false the second time.
    return std::exchange(m_cardOverRightBorder, isOver) != isOver;
}

void Card::InitOverRightBorderOnStartBoard() {
    // Copies the last result of CheckIsCardOverRightBorder, so that check has to run first.
    m_cardOverRightBorderOnStartBoard = m_cardOverRightBorder;
}
