/*
 * Turns a card over, with the state that the rules read kept apart from the picture. BeginFlip
 * switches m_opened at once, a clip turns the card, and the event at its middle swaps the picture
 * and clears the in-process flags. Delayed steps belong to m_flip, which is renewed when another
 * flip begins, so a late step cannot spoil a newer flip. EndFlip settles a flip whose middle will
 * not come, and WatchFlips calls it when a flip takes too long.
 */
#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"
#include "table/tester/LevelTesterInfo.h"

namespace {

constexpr float kOpenStagger = 0.1f;
constexpr float kDissolveTime = 0.2f;
/// A card that has just begun to close does not answer a tap, which would cut its flip short.
constexpr float kQuietAfterClose = 1;
constexpr float kLongestFlip = 5;
constexpr float kLongestFlipUnderTester = 15;

}  // namespace

void Card::Open(bool byAnim, int openedCardId) {
    if (m_dummyCard || !myassert(!m_opened, "the card is open already")) return;
    BeginFlip(true);

    if (byAnim) {
        // Card number 3 starts its clip 0.3 seconds after number 0. It already counts as open and
        // in process during the wait.
        const float delay = static_cast<float>(openedCardId) * kOpenStagger;
        engine::After(m_flip, delay, [this] { SetTrigger("open"); });
        if (m_attachedLocker) m_attachedLocker->HoldAppearance(delay);
        // A locker that could leave with the card, but not yet, keeps the card from brightening.
        const bool isHeldBack = m_attachedLocker && m_attachedLocker->IsLockerPotntiallyCanFlyWithCardToDeck() &&
                                !m_attachedLocker->IsLockerCanFlyWithCardToDeck(false);
        if (IsFreeToPlay() && !isHeldBack) SetCardImageColor(1, true, true);
    } else {
        ChangeCardImageToOpened();
        if (IsFreeToPlay()) SetCardImageColor(1, false, true);
        SetTrigger("stay_opened");
    }
    if (m_attachedLocker) m_attachedLocker->CardWasStartOpenAnim();
    if (byAnim) m_gameBoard->PlayClickOnRightCardSound();
}

void Card::Close(bool fromUndo) {
    BeginFlip(false);
    // Restarts the clock that ClickOnNotUpperCard reads to ignore taps for the first second.
    m_timeFromStartCloseAnim = 0;
    SetTrigger("close");
    SetCardImageColor(Globals::gNotAvailableCardColor, true, true);
    if (m_attachedLocker) m_attachedLocker->CardWasStartCloseAnim(fromUndo);
}

void Card::BeginFlip(bool opening) {
    m_flip.Renew();
    m_opened = opening;
    m_inOpenProcess = opening;
    m_inCloseProcess = !opening;
}

bool Card::IsFreeToPlay() const {
    return m_gameBoard->IsUpperCard(*this) && !m_gameBoard->IsCardAttachedByRopeToOtherCardAndOtherCardNotUpper(*this);
}

// The middle of a flip counts for nothing once the card has been told to turn the other way.
void Card::WasMiddleOfOpenAnim() {
    if (m_opened) ChangeCardImageToOpened();
}

void Card::WasMiddleOfCloseAnim() {
    if (!m_opened) ChangeCardImageToClosed();
}

// Every other clip begins with this, since the flip that it replaces will never reach its middle.
void Card::EndFlip() {
    if (!m_inOpenProcess && !m_inCloseProcess) return;
    // Drops an opening that still waits for its turn, which would otherwise start its clip after
    // the picture has been settled.
    m_flip.Renew();
    if (m_opened) {
        ChangeCardImageToOpened();
    } else {
        ChangeCardImageToClosed();
    }
}

void Card::WatchFlips(float seconds) {
    if (m_timeFromStartCloseAnim < kLongSinceClose) m_timeFromStartCloseAnim += seconds;
    // Each clock falls back to 0 once its flag is cleared, so only one unbroken flip is measured.
    // For an opening that includes the staggered wait.
    m_inCloseProcessTime = m_inCloseProcess ? m_inCloseProcessTime + seconds : 0;
    m_inOpenProcessTime = m_inOpenProcess ? m_inOpenProcessTime + seconds : 0;

    const float longestOpening = Globals::gLevelTesterInfo.m_active ? kLongestFlipUnderTester : kLongestFlip;
    const bool isInTime = m_inCloseProcessTime <= kLongestFlip && m_inOpenProcessTime <= longestOpening;
    if (!myassert(isInTime, "a flip never reached its middle")) EndFlip();
}

// The flip counts as over at once, even when the picture waits for the delay. ShowFace reads the
// name when it runs, so a rename in between shows the latest face.
void Card::ChangeCardImageToOpened(float changeImageDelay) {
    m_inOpenProcess = m_inCloseProcess = false;
    m_wasOpened = true;
    if (changeImageDelay > 0) {
        engine::After(m_flip, changeImageDelay, [this] { ShowFace(); });
    } else {
        ShowFace();
    }
}

void Card::ChangeCardImageToClosed() {
    m_inOpenProcess = m_inCloseProcess = false;
    m_image->SetSprite(m_gameBoard->GetCardImageByNameAndSuit("card", m_closedImage));
}

void Card::ShowFace() {
    m_image->SetSprite(m_gameBoard->GetCardImageByNameAndSuit(m_name, m_suit));
}

void Card::SetCardNameAndSuit(std::string_view name, std::string_view suit, float changeImageDelay, bool smooth) {
    m_name = name;
    m_suit = suit;
    // A closed card has no face to change, and an opening one will pick up the new name at its
    // middle.
    if (!m_opened || m_inOpenProcess) return;
    // The copy must be made while the picture still shows the old face.
    if (smooth) DissolveFace();
    ChangeCardImageToOpened(changeImageDelay);
}

void Card::DissolveFace() {
    engine::Object& oldFace = m_image->GetObject().Clone(m_imageRoot);
    oldFace.SetName("old_face");
    oldFace.Get<engine::Image>()->SetAlpha(1);
    engine::Tween(oldFace).FadeTo(0, kDissolveTime).OnComplete([&oldFace] { oldFace.Destroy(); });
}

void Card::SetTrigger(std::string_view trigger) {
    m_animator->SetTrigger(trigger);
}

void Card::ClickOnWrongCard() {
    // Another clip would cut the opening short, so the tap goes unanswered.
    if (!m_inOpenProcess) SetTrigger("wrong_click");
}

void Card::ClickOnNotUpperCard() {
    if (m_inOpenProcess || m_timeFromStartCloseAnim < kQuietAfterClose || m_forceNotUpperCardTimeLeft > 0) return;
    SetTrigger(m_opened ? "click_not_upper_opened" : "click_not_upper_closed");
}

void Card::MissTurn() {
    if (!m_inOpenProcess) SetTrigger("miss_turn");
}
