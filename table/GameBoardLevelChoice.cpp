/*
 * Settles which level the board loads and leaves it in m_investigationIdx and m_boardIdx. A level
 * asked for through the globals comes first, then Tamagochi mode, then the play past the last
 * level, and otherwise the linear level is converted. The two middle cases first try to resume the
 * level named in their own profile flag; only without one do they draw a new level and report it
 * to the profile.
 */
#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "story/book/InvestigationBookSettings.h"
#include "table/GameBoard.h"
#include "table/level/LevelChoice.h"
#include "table/tester/LevelTesterInfo.h"

namespace {

constexpr std::string_view kCatLevelFlag = "last_started_tamagochi_level";
constexpr std::string_view kComingSoonLevelFlag = "last_started_cs_level";

constexpr int kNoLimit = -1;
constexpr int kFallbackLevel = 100;
constexpr int kMaxDraws = 10;
// The first levels of the game teach it, and are too easy to come up again.
constexpr int kFirstRandomLevel = 10;
constexpr int kVeteranLevel = 100;
constexpr int kFirstRandomLevelOfVeteran = 70;

std::string LevelId(int investigationId, int boardId) {
    return fmt::format("{}_{}", investigationId, boardId);
}

// The first investigation alone has a raised floor: 10 while the linear level is below 100, and 70
// from 100 on.
int LowestRandomLevel(int investigationId) {
    if (investigationId != 1) return 1;
    return Profile().GetLinearLevel() < kVeteranLevel ? kFirstRandomLevel : kFirstRandomLevelOfVeteran;
}

}  // namespace

void GameBoard::ChooseLevel() {
    int& askedInvestigation = Globals::gLoadInvestigationByFileOpenDilog;
    int& askedLevel = Globals::gLoadLevelByFileOpenDilog;
    const int linearLevel = Profile().GetLinearLevel();
    m_investigationIdx = m_boardIdx = 1;
    m_loadedByFileOpenDialog = askedInvestigation != -1 && askedLevel != -1;

    if (m_loadedByFileOpenDialog) {
        m_investigationIdx = askedInvestigation;
        m_boardIdx = askedLevel;
        // The request is spent here, so that the next choice goes the usual way. The tester keeps
        // it and gets the same level again.
        if (!Globals::gLevelTesterInfo.m_active) askedInvestigation = askedLevel = -1;
    } else if (Globals::gInTamagochiMode) {
        GenerateLevelInTamagochiMode();
    } else if (linearLevel > CommonFunctions::GetLevelsInGameCount()) {
        GenerateLevelInComingSoonScene();
    } else {
        CommonFunctions::ConvertLinearLevelToInvestigationAndLevelId(linearLevel, m_investigationIdx, m_boardIdx);
    }
}

void GameBoard::GenerateLevelInTamagochiMode() {
    if (ResumeRandomLevel(kCatLevelFlag)) return;
    int investigationId = 0;
    int levelId = 0;
    CommonFunctions::ConvertLinearLevelToInvestigationAndLevelId(Profile().GetLinearLevel(), investigationId, levelId);
    // Past the story's end every level is open, and the investigation that the player is "in" does not exist.
    if (investigationId > Globals::gInvestigationsCount) investigationId = levelId = kNoLimit;
    GenerateRandomLevel(investigationId, levelId, m_investigationIdx, m_boardIdx);
    Profile().WasStartedTamagochiLevel(LevelId(m_investigationIdx, m_boardIdx));
}

void GameBoard::GenerateLevelInComingSoonScene() {
    if (ResumeRandomLevel(kComingSoonLevelFlag)) return;
    GenerateRandomLevel(kNoLimit, kNoLimit, m_investigationIdx, m_boardIdx);
    Profile().WasStartedComingSoonLevel(LevelId(m_investigationIdx, m_boardIdx));
}

bool GameBoard::ResumeRandomLevel(std::string_view flagName) {
    const std::string saved = Profile().GetFlag(flagName);
    if (saved.empty()) return false;
    const std::vector<std::string> parts = Split(saved, '_');
    const std::optional<int> investigationId = ParseInt(parts.front());
    const std::optional<int> boardId = ParseInt(parts.back());
    // A saved "5" would parse as both front and back, so the count of parts is checked too. On
    // failure the indices stay untouched and the caller draws afresh.
    if (!myassert(parts.size() == 2 && investigationId && boardId, saved)) return false;
    m_investigationIdx = *investigationId;
    m_boardIdx = *boardId;
    return true;
}

void GameBoard::ForgetRandomLevel() {
    for (const std::string_view flagName : {kCatLevelFlag, kComingSoonLevelFlag}) {
        if (Profile().GetFlag(flagName) == LevelId(m_investigationIdx, m_boardIdx)) Profile().SetFlag(flagName, "");
    }
}

bool GameBoard::GenerateRandomLevel(int maxInvestigationId, int maxLevelId, int& investigationId, int& boardId) {
    // Set first as the fallback, because the callers above ignore the result and load whatever
    // stands here.
    investigationId = 1;
    boardId = kFallbackLevel;
    const int last = maxInvestigationId > 0 ? maxInvestigationId : Globals::gInvestigationsCount;
    const int drawn = engine::Random().Int(1, last + 1);
    const InvestigationBookSettings* book = CommonFunctions::GetInvestigationBookSettings(drawn);
    if (!myassert(book)) return false;

    int lower = LowestRandomLevel(drawn);
    // The level limit holds only in the player's own investigation. With limits 3 and 25, a draw
    // of 3 takes 25 as its upper bound, while a draw of 2 has its whole book.
    int upper = drawn == maxInvestigationId && maxLevelId != kNoLimit ? maxLevelId : book->m_levelsCount;
    // Fails for a limit of level 8 in investigation 1, where the floor is 10; the whole book is
    // then used.
    if (!myassert(lower < upper)) {
        lower = 1;
        upper = book->m_levelsCount;
    }
    investigationId = drawn;
    // Tries to avoid the level started last time, but gives up after ten draws and keeps the last
    // one, so a tiny range cannot hang the game.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        boardId = engine::Random().Int(lower, upper);
        if (!Profile().IsWasStartedRandomLevelLastTime(LevelId(drawn, boardId))) break;
    }
    return true;
}
