#pragma once

#include <string>
#include <vector>

#include "core/app/PerRun.h"

/// The state of the debug panel's level tester, which plays a level many times over to measure how hard it is, or
/// plays every level once to see that the whole game can be got through. It keeps its tally here, and writes a line
/// for each level it has finished to "level_test_result.txt" in the data folder.
struct LevelTesterInfo {
    /// Runs of each level.
    static constexpr int m_iterationsCount = 200;
    static constexpr float kFirstTurnWait = 2;

    /// Inactive, with every count and both clocks at their start; `clearResultsInfo` also forgets the finished levels.
    void Reset(bool clearResultsInfo);
    /// Whether the level is to be played again. When its runs are done, it books the level's result line and saves.
    bool IsNeedRestartBoard();
    /// Moves the level override on to the next level, with a fresh tally. False when no level is left.
    bool StartNext();
    /// The tally of the level being played, for the tester's text.
    std::string GetInfoString() const;
    void SaveResults() const;

    int RunsCount() const { return m_loseCount + m_winCount; }
    /// Table cards left per lost run; 0 with no lost run.
    double CardsLeftPerLoss() const;
    /// Combo prizes per run; 0 before the first.
    double CombosPerRun() const;

    bool m_active = false;
    bool m_superSpeed = false;
    int m_loseCount = 0;
    int m_winCount = 0;
    int m_comboCount = 0;
    /// Table cards left over, summed over the lost runs.
    int m_cardsOnFinishCount = 0;
    float m_timeFromLastTurn = 0;
    float m_needWaitMakeTestTurnTime = kFirstTurnWait;
    /// Plays every level once instead of repeating one.
    bool m_testWholeGamePassability = false;
    std::string m_fileName = "level_test_result.txt";
    std::vector<std::string> m_testResultsInfo;
    /// Tools that rate a level ask for another number of runs.
    int m_runsPerLevel = m_iterationsCount;
};

namespace Globals {

inline LevelTesterInfo& gLevelTesterInfo = PerRun<LevelTesterInfo>();

}  // namespace Globals
