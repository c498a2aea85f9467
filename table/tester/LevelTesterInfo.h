#pragma once

#include <string>
#include <vector>

#include "core/app/PerRun.h"

/// The state of the debug panel's level tester, which plays a level many times over to measure how hard it is.
struct LevelTesterInfo {
    /// Runs of each level.
    static constexpr int m_iterationsCount = 200;
    static constexpr float kFirstTurnWait = 2;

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
};

namespace Globals {

inline LevelTesterInfo& gLevelTesterInfo = PerRun<LevelTesterInfo>();

}  // namespace Globals
