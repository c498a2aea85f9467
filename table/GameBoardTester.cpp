// The level tester: the table plays itself, many times over, and keeps a tally of how often it gets through.

#include <fmt/core.h>

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/util/Motion.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/text/Label.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/level/LevelChoice.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"
#include "table/tester/LevelTesterInfo.h"

namespace {

constexpr float kStartTimeScale = 10;
constexpr float kPlayTimeScale = 100;
/// Scaled time between two moves, for what a move sets off to play out.
constexpr float kTurnInterval = 2;
/// The flights of a lock and its key, of a battery or of the rockets, take this long.
constexpr float kPairWait = 10;
constexpr float kRestartAfterLossDelay = 1.5f;
/// How far ahead a move looks for the cards that it would free to be played next.
constexpr int kMovesDepth = 5;

LevelTesterInfo& Tester() {
    return Globals::gLevelTesterInfo;
}

bool HasLocker(const Card& card, LockerKind kind) {
    return card.m_attachedLocker && card.m_attachedLocker->Is(kind);
}

}  // namespace

void GameBoard::StartCalcLevelDifficulty() {
    LevelTesterInfo& tester = Tester();
    tester.Reset(true);
    tester.m_active = true;
    Globals::gLoadInvestigationByFileOpenDilog = m_investigationIdx;
    Globals::gLoadLevelByFileOpenDilog = m_boardIdx;
    // From the very first level it checks that the whole game can be got through, with every card a match.
    tester.m_testWholeGamePassability = m_investigationIdx == 1 && m_boardIdx == 1;
    if (tester.m_testWholeGamePassability) {
        Globals::gGameBoardCheatsEnabled = true;
        UpdateCheatsButtonText();
    }
    App().SwitchActiveBoardToGameBoard(0);
    m_debugInfo->SetActive(true);
    engine::Time().SetScale(kStartTimeScale);
}

void GameBoard::StopLevelTester() {
    Tester().m_active = false;
    engine::Time().SetScale(1);
}

void GameBoard::UpdateLevelTester() {
    LevelTesterInfo& tester = Tester();
    if (!tester.m_active || m_gameplayFinsihed || !m_wasOpenUpperCardsOnStart || App().IsTransfertTo()) return;
    m_debugInfo->Find<engine::Label>("text")->SetText(
        fmt::format("{}_{} {}", m_investigationIdx, m_boardIdx, tester.GetInfoString()));

    const float delta = engine::Time().Delta();
    if (tester.m_needWaitMakeTestTurnTime > 0) {
        tester.m_needWaitMakeTestTurnTime = CommonFunctions::ClampDown(tester.m_needWaitMakeTestTurnTime - delta, 0);
        return;
    }
    tester.m_timeFromLastTurn += delta;
    if (tester.m_timeFromLastTurn <= kTurnInterval) return;
    engine::Time().SetScale(kPlayTimeScale);
    FindCardForLevelTester();
}

bool GameBoard::FindCardForLevelTester() {
    LevelTesterInfo& tester = Tester();
    tester.m_timeFromLastTurn = 0;
    if (m_cards.empty()) return MakeTesterWinLevelAction(), true;

    std::vector<Card*> candidates = GetAllUpperOpenedCards(false, false);
    const bool closedOverturn = std::ranges::any_of(
        candidates, [](const Card* card) { return !card->m_opened && HasLocker(*card, LockerKind::Overturn); });
    // A rocket booster never lets its card open, and only a tap on it fires the rockets.
    const auto booster = std::ranges::find_if(
        candidates, [](const Card* card) { return !card->m_opened && HasLocker(*card, LockerKind::RocketBooster); });
    Card* boosterCard = booster == candidates.end() ? nullptr : *booster;
    std::erase_if(candidates, [](const Card* card) { return !card->m_opened; });
    if (candidates.empty()) {
        OpenUpperCards(true, false);
        if (boosterCard) {
            tester.m_needWaitMakeTestTurnTime += kPairWait;
            return CheckClickOnCard(boosterCard->GetObject().WorldPosition(), false);
        }
        // An overturned card shows its face again after a turn of the deck, so play goes on as with no card to take.
        // Anything else is a table that has lost track of its cards.
        if (!closedOverturn) {
            engine::LogWarning("ERROR! WRONG UPPER CARDS COUNT");
            return false;
        }
    }
    std::erase_if(candidates, [this](Card* card) { return !IsCardAvailable(card); });

    std::vector<Card*> playable;
    std::ranges::copy_if(candidates, std::back_inserter(playable), [this](const Card* card) {
        return CommonFunctions::IsNearCardsNames(m_deck->m_upperCardName, card->m_name, m_deck->m_upperCardSuit,
                                                 card->m_suit, card->m_attachedLocker);
    });
    const std::vector<Card*> keys = GetReadyLockerCards("key");
    const std::vector<Card*> locks = GetReadyLockerCards("lock");
    const bool lockAndKey = !keys.empty() && !locks.empty();

    if (playable.empty()) {
        Card* pairCard = lockAndKey ? locks.front() : nullptr;
        if (!pairCard) {
            const std::vector<Card*> batteries = GetReadyLockerCards("stungunbattery");
            if (!batteries.empty() && !GetReadyLockerCards("stungun").empty()) pairCard = batteries.front();
        }
        if (pairCard) {
            if (m_cards.size() == 2) return MakeTesterWinLevelAction(), true;
            tester.m_needWaitMakeTestTurnTime += kPairWait;
            return CheckClickOnCard(pairCard->GetObject().WorldPosition(), false);
        }
        if (!m_deck->m_deckCards.empty()) return TurnDeckByTap();
        return MakeTesterLoseLevelAction(), true;
    }

    Card* chosen = nullptr;
    int bestScore = -1;
    for (Card* card : playable) {
        std::vector<const Card*> ignored;
        const int score = CalcCardScoreByMoves(*card, candidates, ignored, kMovesDepth) + CalcCardScoreByDeep(*card) +
                          CalcCardScoreByLocker(*card) + 2 * CalcCardScoreByLeftColumnInScrollLevels(*card);
        if (score > bestScore) {
            bestScore = score;
            chosen = card;
        }
    }
    if (lockAndKey) {
        chosen = keys.front();
        tester.m_needWaitMakeTestTurnTime += kPairWait;
    }
    if (m_cards.size() < 2 || (m_cards.size() == 2 && HasLocker(*chosen, LockerKind::Rope))) {
        return MakeTesterWinLevelAction(), true;
    }
    return CheckClickOnCard(chosen->GetObject().WorldPosition(), false);
}

int GameBoard::CalcCardScoreByMoves(const Card& card, const std::vector<Card*>& candidates,
                                    std::vector<const Card*>& ignored, int depth) {
    ignored.push_back(&card);
    std::vector<const Card*> followUps;
    for (const Card* other : candidates) {
        if (std::ranges::find(ignored, other) != ignored.end()) continue;
        // The card, once on the deck, is the open card that the next one is played on.
        if (!CommonFunctions::IsNearCardsNames(card.m_name, other->m_name, card.m_suit, other->m_suit)) continue;
        ignored.push_back(other);
        followUps.push_back(other);
    }
    int score = followUps.empty() ? 0 : 1;
    if (depth >= 2) {
        for (const Card* next : followUps) score += CalcCardScoreByMoves(*next, candidates, ignored, depth - 1);
    }
    return score;
}

int GameBoard::CalcCardScoreByDeep(const Card& card) const {
    return static_cast<int>(GetCardsListOverlappedCurrentCard(card, false, false, true).size());
}

int GameBoard::CalcCardScoreByLocker(const Card& card) {
    return card.m_attachedLocker ? 1 : 0;
}

int GameBoard::CalcCardScoreByLeftColumnInScrollLevels(const Card& card) const {
    if (!m_scrollBoard || m_scrollBoardScrollFinish) return 0;
    const Card* leftmost = GetOutermostCards().first;
    if (!leftmost) return 0;
    std::vector<std::vector<Card*>> columns;
    BuildCardsColumns(columns);
    return std::ranges::any_of(columns,
                               [&](const std::vector<Card*>& column) {
                                   return std::ranges::find(column, &card) != column.end() &&
                                          std::ranges::find(column, leftmost) != column.end();
                               })
               ? 1
               : 0;
}

void GameBoard::MakeTesterWinLevelAction() {
    LevelTesterInfo& tester = Tester();
    ++tester.m_winCount;
    if (tester.IsNeedRestartBoard()) {
        App().KillAllDialogs();
        RestartLevelForTester();
    } else if (tester.StartNext()) {
        RestartLevelForTester();
    } else {
        StopLevelTester();
    }
}

void GameBoard::MakeTesterLoseLevelAction() {
    LevelTesterInfo& tester = Tester();
    ++tester.m_loseCount;
    tester.m_cardsOnFinishCount += static_cast<int>(m_cards.size());
    if (tester.IsNeedRestartBoard()) {
        m_gameplayFinsihed = true;
        // Owned by the board, not by the level, which the restart renews.
        After(tester.m_needWaitMakeTestTurnTime + kRestartAfterLossDelay, [this] {
            if (Tester().m_active) RestartLevelForTester();
        });
    } else if (tester.StartNext()) {
        RestartLevelForTester();
    } else {
        StopLevelTester();
    }
}

void GameBoard::RestartLevelForTester() {
    SetBoardActive(0, false);
}
