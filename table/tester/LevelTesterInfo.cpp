/*
 * Keeps the score of automatic level runs, decides whether a level is played again, and steps
 * through the levels in order. The level under test is no field of the struct: it is the pair of
 * load overrides in Globals, which StartNext moves on and IsNeedRestartBoard reads. The counts
 * grow over the runs of one level, and StartNext clears them for the next, while the finished
 * result lines are kept until a Reset that asks to forget them.
 */
#include "table/tester/LevelTesterInfo.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdint>

#include "core/app/Globals.h"
#include "core/util/Assert.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "story/book/InvestigationBookSettings.h"
#include "table/level/LevelChoice.h"
#include "table/level/LevelFile.h"

namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
/// The platform's clock counts from the first day of year 1, the calendar's from 1970.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719162;

/// The local date and time at which a round of tests began.
std::string LocalDateAndTime() {
    using namespace std::chrono;
    const std::int64_t now = engine::Device().LocalTimeMs();
    // Whole days since year 1, shifted to the calendar's start: day 719163 becomes day 1, which is
    // 1970-01-02.
    const year_month_day date{sys_days{days{now / kDayMs - kDaysBeforeUnixEpoch}}};
    // The rest of the day in seconds: 45296 is printed as 12:34:56.
    const std::int64_t second = now % kDayMs / 1000;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), second / 3600,
                       second / 60 % 60, second % 60);
}

bool LevelExists(int investigationId, int levelId) {
    return engine::Resources().HasFile(GetLevelPath(investigationId, levelId) + ".xml");
}

}  // namespace

// The speed, the mode, the file name and the number of runs are left alone, so they hold for a
// whole series.
void LevelTesterInfo::Reset(bool clearResultsInfo) {
    m_active = false;
    m_loseCount = m_winCount = m_comboCount = m_cardsOnFinishCount = 0;
    m_timeFromLastTurn = 0;
    m_needWaitMakeTestTurnTime = kFirstTurnWait;
    if (clearResultsInfo) m_testResultsInfo.clear();
}

double LevelTesterInfo::CardsLeftPerLoss() const {
    // The cast comes before the division, so 7 cards over 2 losses give 3.5 and not 3.
    return m_loseCount > 0 ? static_cast<double>(m_cardsOnFinishCount) / m_loseCount : 0;
}

double LevelTesterInfo::CombosPerRun() const {
    return RunsCount() > 0 ? static_cast<double>(m_comboCount) / RunsCount() : 0;
}

std::string LevelTesterInfo::GetInfoString() const {
    return fmt::format("iteration - {} lose - {} win - {} cards - {:.1f} combos - {:.1f}", RunsCount(), m_loseCount,
                       m_winCount, CardsLeftPerLoss(), CombosPerRun());
}

bool LevelTesterInfo::IsNeedRestartBoard() {
    const int investigationId = Globals::gLoadInvestigationByFileOpenDilog;
    const int levelId = Globals::gLoadLevelByFileOpenDilog;
    // In this mode one run is enough whatever its outcome; a loss is only logged, and no result
    // line is booked.
    if (m_testWholeGamePassability) {
        if (m_loseCount > 0)
            engine::LogWarning("Level tester: a level of the whole game was lost - {} {}", investigationId, levelId);
        return false;
    }
    // With 200 runs asked for, this replays the level at a tally of 199 and goes on to book it at
    // 200.
    if (RunsCount() < m_runsPerLevel) return true;

    // The list is empty only before the first finished level, so the date heads the series once.
    if (m_testResultsInfo.empty()) m_testResultsInfo.push_back(LocalDateAndTime());
    const std::string line =
        fmt::format("Level - {} {} lose - {} win - {} cards - {:.1f} combos - {:.1f}", investigationId, levelId,
                    m_loseCount, m_winCount, CardsLeftPerLoss(), CombosPerRun());
    m_testResultsInfo.push_back(line);
    // The file is written after each level, so a long series that is broken off keeps the lines
    // already saved.
    SaveResults();
    engine::Log("{}", line);
    return false;
}

void LevelTesterInfo::SaveResults() const {
    std::string text;
    for (const std::string& line : m_testResultsInfo) text += line + '\n';
    if (!engine::Device().GetDataFolder().Write(m_fileName, text)) {
        engine::LogWarning("Level tester: cannot write {}", m_fileName);
    }
}

bool LevelTesterInfo::StartNext() {
    // Must come before m_active is set, because Reset clears it.
    Reset(false);
    m_active = true;

    // Works on copies, so the overrides stay on the last level if there is no next one.
    int investigationId = Globals::gLoadInvestigationByFileOpenDilog;
    int levelId = Globals::gLoadLevelByFileOpenDilog + 1;
    const InvestigationBookSettings* book = CommonFunctions::GetInvestigationBookSettings(investigationId);
    // The levels of an investigation are written in order, so the first that is missing ends it early.
    if (!book || levelId > book->m_levelsCount || !LevelExists(investigationId, levelId)) {
        ++investigationId;
        levelId = 1;
    }
    const bool inGame = investigationId <= Globals::gInvestigationsCount;
    // Running past the last investigation is the normal end and is tested first, so the assert
    // speaks only of one that ought to have settings.
    if (!inGame || !myassert(CommonFunctions::GetInvestigationBookSettings(investigationId)) ||
        !LevelExists(investigationId, levelId)) {
        // The table is left on the last level, where the player may go on by hand.
        engine::Log("Level tester: all levels are played");
        m_active = false;
        return false;
    }
    Globals::gLoadInvestigationByFileOpenDilog = investigationId;
    Globals::gLoadLevelByFileOpenDilog = levelId;
    return true;
}
