// The spyglass asks for a suit and a rank by turns, and leaves once enough such cards have been taken.

#include <algorithm>
#include <cctype>

#include "core/util/Assert.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"

using CommonFunctions::IsRankName;
using CommonFunctions::IsSuitName;
using engine::Object;
using engine::Tween;

namespace {

constexpr std::string_view kRankPath = "root/task_name";
constexpr std::string_view kSuitPath = "root/task_suit";
constexpr int kSlotsCount = 4;

constexpr engine::Ease kEase = engine::Ease::InOutCubic;
constexpr float kSwapTime = 0.3f;
constexpr float kNewTaskDelay = 0.15f;
constexpr float kFillDelay = 0.1f;
constexpr float kFillOvershoot = 1.2f;
constexpr float kFillSettleTime = 0.2f;
constexpr float kCardFadeDelay = 0.4f;
constexpr float kCardFadeTime = 0.6f;

std::string SlotPath(int slot) {
    return "root/health_root/health_" + std::to_string(slot);
}

std::string RankMark(const std::string& rank) {
    // Ranks are shown by their first letter, so "king" becomes "K". Only "10" needs two
    // characters. The rank must not be empty.
    return rank == "10" ? rank : std::string(1, static_cast<char>(std::toupper(rank.front())));
}

bool Meets(const Card& card, std::string_view task) {
    return !task.empty() && (card.m_name == task || card.m_suit == task);
}

/// Whether the card may one day be taken as the rank or suit asked for.
bool MayMeet(const Card& card, std::string_view task) {
    const CardLocker* locker = card.m_attachedLocker;
    // A safe lends its changing suit to its card, so that card is not counted on for a task.
    if (locker && locker->Is(LockerKind::SafeSuit)) return false;
    // The rank of these cards changes, so they may come to meet any rank, though a suit only if it
    // is theirs already.
    const bool rankTurns = locker && (locker->Is(LockerKind::UpCard) || locker->Is(LockerKind::DownCard));
    return Meets(card, task) || (rankTurns && IsRankName(task));
}

void ShrinkCopyAway(const Object& sign) {
    // The sign itself is reused for the next task, so a copy has to play the farewell.
    Object& copy = sign.Clone(sign.Parent());
    copy.SetName("old_task");
    Tween(copy).ScaleTo(0, kSwapTime).Ease(kEase).OnComplete([&copy] { copy.Destroy(); });
}

}  // namespace

void CardLocker::InitSpyglass() {
    for (int slot = 1; slot <= kSlotsCount; ++slot) {
        // Slots are numbered from 1, and only as many show as there are cards to collect: a health
        // of 3 hides the fourth.
        ShowChild(SlotPath(slot), slot <= m_health);
        ShowChild(SlotPath(slot) + "/full", false);
    }
}

Card* GameBoard::GenerateSpyglassTaskName(const CardLocker& spyglass, bool skipAlreadyUsedCards) {
    const std::vector<CardLocker*> rivals =
        skipAlreadyUsedCards ? GetAllCardLockersWitName(spyglass.m_name) : std::vector<CardLocker*>();
    std::vector<Card*> cards = GetAllUpperOpenedCards(false, false);
    std::erase_if(cards, [&](const Card* card) {
        const auto asksForIt = [card](const CardLocker* rival) { return Meets(*card, rival->m_lockerTask); };
        // Cards that some spyglass already asks for are left out, so that tasks differ where
        // possible.
        return !card->IsCardWithSimpleNameAndSuit() || std::ranges::any_of(rivals, asksForIt);
    });
    if (!cards.empty()) return engine::Random().Pick(cards);
    // If that leaves no card, a second try ignores the other tasks. It passes false, so the
    // recursion ends there, with null if still nothing fits.
    return skipAlreadyUsedCards ? GenerateSpyglassTaskName(spyglass, false) : nullptr;
}

void CardLocker::GenerateSpyglassTask(bool smoothChange) {
    if (!myassert(Is(LockerKind::Spyglass), "only a spyglass has a task")) return;
    if (const Card* card = m_gameBoard->GenerateSpyglassTaskName(*this, true)) {
        // A suit is followed by a rank and a rank by a suit, both read from a card that lies open
        // now.
        m_lockerTask = IsSuitName(m_lockerTask) ? card->m_name : card->m_suit;
        VisualizeSpyglassTargetAndHealth(smoothChange);
        return;
    }
    // No open card can serve as a task, so the spyglass leaves early, whatever health it has left.
    ShowChild(kRankPath, false);
    ShowChild(kSuitPath, false);
    StartLockerDeleteEffect();
}

void CardLocker::RenewSpyglassTaskIfImpossible() {
    if (!Is(LockerKind::Spyglass) || m_deleteEffectWasStarted || m_lockerTask.empty()) return;
    if (!m_attachedCard || !m_attachedCard->m_opened) return;

    std::vector<const Card*> cards;
    for (const Card* card : m_gameBoard->m_cards) {
        if (card && MayMeet(*card, m_lockerTask)) cards.push_back(card);
    }
    // What lies under a spyglass comes free only when that has left.
    for (const CardLocker* spyglass : m_gameBoard->GetAllCardLockersWitName(m_name)) {
        const Card* lid = spyglass->m_attachedCard;
        if (!lid) continue;
        for (const Card* below : m_gameBoard->GetCardsListOverlappedCurrentCard(*lid, false, false, true)) {
            // Such a card cannot be counted on, since the spyglass above it may itself be waiting
            // for a card. If only such cards remain, the task is replaced.
            std::erase(cards, below);
        }
    }
    if (cards.empty()) GenerateSpyglassTask(true);
}

void CardLocker::VisualizeSpyglassTargetAndHealth(bool smoothChange) {
    Object* rankSign = Child(kRankPath);
    Object* suitSign = Child(kSuitPath);
    if (!rankSign || !suitSign) return;
    for (Object* sign : {rankSign, suitSign}) {
        // The copy must be made before the sign is switched off, as it stands in for what the
        // player has just seen.
        if (smoothChange && sign->IsActive()) ShrinkCopyAway(*sign);
        sign->SetActive(false);
    }

    const bool isSuit = IsSuitName(m_lockerTask);
    if (!myassert(isSuit || IsRankName(m_lockerTask), "a task that is neither rank nor suit")) return;
    if (isSuit) {
        for (Object* pip : suitSign->Children()) pip->SetActive(pip->Name() == m_lockerTask);
    } else {
        for (auto* label : rankSign->GetAllBelow<engine::Label>()) label->SetText(RankMark(m_lockerTask));
    }

    Object& sign = isSuit ? *suitSign : *rankSign;
    // A growth still running from an earlier task would otherwise fight with the scale set below.
    engine::CancelTweens(sign);
    sign.SetActive(true);
    sign.SetLocalScale(smoothChange ? 0.0f : 1.0f);
    if (smoothChange) Tween(sign).ScaleTo(1, kSwapTime).Ease(kEase).Delay(kNewTaskDelay);
}

void CardLocker::WasClickOnRightCard(const Card& card) {
    if (!Is(LockerKind::Spyglass) || m_deleteEffectWasStarted) return;
    if (!Meets(card, m_lockerTask)) {
        // The card just taken may have been the last one that could meet the task.
        RenewSpyglassTaskIfImpossible();
        return;
    }
    // The slot is filled before the health is tested, so the last card collected fills one too.
    EnableSpyglassHealthChecker();
    if (--m_health <= 0) {
        StartLockerDeleteEffect();
    } else {
        SetTrigger("collect");
        GenerateSpyglassTask(true);
    }
}

void CardLocker::EnableSpyglassHealthChecker() {
    for (int slot = 1; slot <= kSlotsCount; ++slot) {
        Object* full = Child(SlotPath(slot) + "/full");
        // One call fills the first slot that is not yet full. It becomes active at once, so a
        // second call during the animation moves on to the next slot.
        if (!full || full->IsActive()) continue;
        full->SetActive(true);
        full->SetLocalScale(0);
        Tween(*full).ScaleTo(kFillOvershoot, kSwapTime).Ease(kEase).Delay(kFillDelay);
        // The settling starts at 0.1 + 0.3 = 0.4 seconds, just as the growth to 1.2 ends, and the
        // slot is at rest after 0.6.
        Tween(*full).ScaleTo(1, kFillSettleTime).Ease(kEase).Delay(kFillDelay + kSwapTime);
        if (Object* empty = Child(SlotPath(slot) + "/empty")) Tween(*empty).ScaleTo(0, kSwapTime).Ease(kEase);
        return;
    }
}

void CardLocker::RemoveSpyglassCard() {
    if (!m_attachedCard) return;
    Card& card = *m_attachedCard;
    card.MakeOverAllCardsAndLockers();
    card.StartCardAlphaHide(kCardFadeTime, kCardFadeDelay);
    card.DisablePhisicsForRaycast();
    // This follows the raising of the card, so that the spyglass ends up above it.
    SetLockerAsUpper();
    // The win dialog waits 0.4 + 0.6 = 1 second, until the card has faded. The delay is set before
    // the removal.
    m_gameBoard->SetCreateWinDialogDelay(kCardFadeDelay + kCardFadeTime);
    m_gameBoard->RemoveCardByLocker(card);
}
