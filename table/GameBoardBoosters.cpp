// The joker, five more cards, the card for an ad, and the boosters that a level starts with.

#include <fmt/format.h>

#include <utility>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "dialogs/level/StartBoosters.h"
#include "engine/base/Random.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/hud/ShowAdAdditionalCard.h"
#include "table/undo/BoosterPrices.h"

using namespace CommonFunctions;

namespace {

constexpr int kBoughtCardsCount = 5;

constexpr float kAdCardInputPause = 1;
constexpr float kAdCardDelay = 0.25f;
constexpr float kAdCardIconReturnDelay = 2;

}  // namespace

// An owned booster is spent first and leaves priceStep alone; coins are charged only when none is
// owned. priceStep is a reference to the caller's index, so a purchase with coins makes the next
// one read its price a step further on. When this returns false, no booster or coins have been
// taken here.
bool GameBoard::PayForBooster(std::string_view boosterName, int price, int& priceStep) {
    User& profile = Profile();
    if (profile.GetBoosterCount(boosterName) > 0) {
        profile.ChangeBoosterCount(boosterName, -1);
        return true;
    }
    if (!profile.IsHaveCoins(price, true)) return false;

    profile.ChangeCoinsCount(-price, fmt::format("{}_coins", boosterName));
    ++priceStep;
    return true;
}

bool GameBoard::MakeAddJokerAction(bool fromTutor) {
    // The tutor's joker skips payment altogether, so it doesn't move the price step either.
    if (!fromTutor && !PayForBooster("joker", GetUseJokerCost(m_useJokerIdx), m_useJokerIdx)) return false;

    // Or the rope's second card would land on the joker.
    MakeClickOnRopeCardInQueueAction();
    BuildSurpizesBoxHealthBeforeClick();
    UpdateHudTexts(false);
    m_deck->AddJockerToUpperCard(m_buttonJoker->WorldPosition());
    return true;
}

int GameBoard::GetAdd5CardsCost() const {
    return PriceAtStep(Globals::gAdd5CardsCosts, m_add5CardsId);
}

bool GameBoard::MakeBuy5CardsAction(bool fromTutor) {
    if (!fromTutor && !PayForBooster("buy_5_cards", GetAdd5CardsCost(), m_add5CardsId)) return false;

    ShowHudDownPart(0, false);
    // The index flag is false because PayForBooster has already advanced m_add5CardsId for a
    // purchase with coins; true would raise the price by two steps.
    AddCardsToTheDeck(kBoughtCardsCount, false, true, true);
    return true;
}

void GameBoard::AddCardsToTheDeck(int count, bool incAdd5CardsIdx, bool needShowAnim, bool openCard) {
    // HandleButtonPress drops presses while this flag is set, so it must be cleared for play to go
    // on with the new cards.
    m_gameplayFinsihed = false;
    if (incAdd5CardsIdx) ++m_add5CardsId;
    m_deck->AddCards(count, true, false, needShowAnim, false, openCard);
}

void GameBoard::AddAdditionalCardAdWasShown() {
    // Counted from this call, input is held off for 1, the card starts to fly at 0.25 and the icon
    // is back at 0.25 + 2 = 2.25.
    SetIgnoreMouseInputTime(kAdCardInputPause);
    engine::After(m_level, kAdCardDelay, [this] {
        engine::Object& icon = *m_showAdAdditionalCard->m_cardIcon;
        StartFlyAddCardFromAdToHud(icon);
        icon.SetActive(false);
        HideShowAdditionalCardPanel();
        // Not the level's call: the next level needs the icon too.
        engine::After(icon, kAdCardIconReturnDelay, [&icon] { icon.SetActive(true); });
    });
}

void GameBoard::CreateBoosterRocketsIfNeed() {
    // The exchange clears the flag as it reads it, so the booster is used up by this call even if
    // no card is found for it.
    if (!std::exchange(Globals::gBoosterRocketsActive, false)) return;
    if (Card* card = PickStartBoosterCard()) CreateLockerAndAttachToCard(*card, "rocket_booster", 1);
}

void GameBoard::CreateBoosterJokerIfNeed() {
    if (!std::exchange(Globals::gBoosterJokerActive, false)) return;
    if (Card* card = PickStartBoosterCard()) card->SetSuitAndNameFromXml("joker_joker");
}

// Prefers a card without a locker that lies under one or two others, then falls back to any card
// without a locker, even an uncovered one or one over the right border. Returns null when every
// card has a locker, so callers must check.
Card* GameBoard::PickStartBoosterCard() {
    if (Card* card = GetCardCoveredBy1or2Cards(true, true)) return card;

    std::vector<Card*> unlocked;
    for (Card* card : m_cards) {
        if (!card->m_attachedLocker) unlocked.push_back(card);
    }
    return myassert(!unlocked.empty(), "no card to put a booster on") ? engine::Random().Pick(unlocked) : nullptr;
}

Card* GameBoard::GetCardCoveredBy1or2Cards(bool skipCardsWithLockers, bool skipCardsOverRightBorder) {
    std::vector<Card*> candidates;
    for (Card* card : m_cards) {
        if (skipCardsWithLockers && card->m_attachedLocker) continue;
        if (skipCardsOverRightBorder && card->m_cardOverRightBorderOnStartBoard) continue;
        // With 0, 1, 2 and 3 cards above them, only the second and third of four cards become
        // candidates.
        const std::size_t cardsAbove = GetCardsListOverlappedCurrentCard(*card, true, false, false).size();
        if (cardsAbove == 1 || cardsAbove == 2) candidates.push_back(card);
    }
    return candidates.empty() ? nullptr : engine::Random().Pick(candidates);
}
