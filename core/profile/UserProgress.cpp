/*
 * Tracks where the player is in the story and in the levels, and how hard the levels should be. It
 * is all stored as text flags, with lists joined by "_" or "|", so each change asks for a save
 * through SetFlag. Places are clamped when they are read, which keeps a damaged flag from reaching
 * callers. Wins and losses are counted in sequences, and a full sequence moves the difficulty one
 * step and starts again.
 */
#include <fmt/core.h>

#include "core/app/Globals.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "online/analytics/AnalyticsRealization.h"
#include "story/book/InvestigationBookSettings.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "table/tester/LevelTesterInfo.h"

namespace {

constexpr std::string_view kActiveInvestigation = "active_investigation";
constexpr std::string_view kActiveScene = "active_scene";
constexpr std::string_view kCompletedPoints = "completed_ap";
constexpr std::string_view kCompletedPointsCount = "completed_ap_count";
constexpr std::string_view kBackAnims = "back_anim";
// Cleared on entering a scene. The count of completed points is left out because it may run on
// through several scenes of a chapter.
constexpr std::string_view kFlagsOfOneScene[] = {kCompletedPoints, kBackAnims, "enabled_persons", "active_scene_state",
                                                 "scene_dlg"};

constexpr std::string_view kLinearLevel = "linear_level_stars_mode";
constexpr std::string_view kComingSoonWins = "levels_passed_in_css_count";
constexpr std::string_view kRandomLevels = "random_started_levels";
constexpr std::string_view kLastCatLevel = "last_started_tamagochi_level";
constexpr std::string_view kLastComingSoonLevel = "last_started_cs_level";
constexpr int kRandomLevelsRemembered = 10;

constexpr std::string_view kDifficulty = "difficulty";
constexpr std::string_view kWinSequence = "win_sequence";
constexpr std::string_view kLoseSequence = "lose_sequence";
// Counts the same losses as the sequence above, but a change of difficulty does not reset it; a
// win does.
constexpr std::string_view kLoseSequenceForJoker = "lose_sequence_for_joker";
constexpr int kHardest = 2;
/// This many wins or losses in a row move the difficulty by one step.
constexpr int kSequenceLength = 3;

std::vector<std::string> ItemsOf(std::string_view list, char separator) {
    // An empty flag means a list without items, not a list with one empty item.
    return list.empty() ? std::vector<std::string>() : Split(list, separator);
}

bool Lists(std::string_view list, char separator, std::string_view item) {
    // Compares whole items, so looking for "1" in "12_3" finds nothing, where a plain text search
    // would.
    return std::ranges::count(ItemsOf(list, separator), item) > 0;
}

/// Of an "object|trigger" entry.
std::optional<std::string> AnimatedObject(std::string_view backAnim) {
    const std::vector<std::string> pieces = Split(backAnim, '|');
    if (!myassert(pieces.size() == 2, "malformed background animation")) return std::nullopt;
    return pieces[0];
}

}  // namespace

int User::ReadPlace(std::string_view flagName, int least, int most) const {
    // A missing flag reads as 0 and is raised to the least value. The least must not exceed the
    // most, or std::clamp is undefined.
    return std::clamp(GetIntFlag(flagName), least, most);
}

/// A damaged save may hold a place in the story that no play can reach; the nearest one there is stands for it.
void User::RepairStoryPlace() {
    const struct {
        std::string_view flagName;
        int least, most;
    } places[] = {{kActiveInvestigation, 1, Globals::gInvestigationsCount},
                  {kActiveScene, 0, std::numeric_limits<int>::max()},
                  {kLinearLevel, 1, std::numeric_limits<int>::max()}};
    for (const auto& [flagName, least, most] : places) {
        const int place = ReadPlace(flagName, least, most);
        // Compares the raw flag with the clamped place and writes only on a difference. A level of
        // 0, or one that is missing, is reported and becomes 1.
        if (!myassert(GetIntFlag(flagName) == place, fmt::format("the flag \"{}\" is out of range", flagName))) {
            SetIntFlag(flagName, place);
        }
    }
}

int User::GetActiveInvestigationId() const {
    return ReadPlace(kActiveInvestigation, 1, Globals::gInvestigationsCount);
}

int User::GetActiveSceneId() const {
    return ReadPlace(kActiveScene, 0);
}

void User::EnableNextInvestigation() {
    // Set before EnterScene, which tells the analytics about the new place as its last step.
    SetIntFlag(kActiveInvestigation, GetActiveInvestigationId() + 1);
    EnterScene(0, true);
}

void User::EnableNextScene(bool clearCollectedItems) {
    EnterScene(SaturatingAdd(GetActiveSceneId(), 1), clearCollectedItems);
}

void User::EnterScene(int sceneId, bool clearCollectedItems) {
    SetIntFlag(kActiveScene, sceneId);
    for (const std::string_view flagName : kFlagsOfOneScene) SetFlag(flagName, "");
    if (clearCollectedItems) SetFlag(kCompletedPointsCount, "");
    AnalyticsRealization::SetUserInvestigationAndScene();
}

void User::ActionPointWasCompleted(int apUid, std::string_view backAnim, std::string_view backAnimAfterDialog) {
    // The count and the list grow together without a look for duplicates, so a point must be
    // completed only once. With 3 and 7 done, point 12 turns "3_7" into "3_7_12".
    ChangeIntFlag(kCompletedPointsCount, 1);
    std::vector<std::string> completed = ItemsOf(GetFlag(kCompletedPoints), '_');
    completed.push_back(std::to_string(apUid));
    SetFlag(kCompletedPoints, Join(completed, '_'));
    RememberBackAnim(backAnim);
    // Remembered last, so where both animations move the same object, the one after the dialog
    // stays.
    RememberBackAnim(backAnimAfterDialog);
}

/// Each object keeps only the last trigger that was set on it. A point may move several, joined by "_".
void User::RememberBackAnim(std::string_view backAnim) {
    for (const std::string& piece : ItemsOf(backAnim, '_')) {
        // Read anew for each piece, since the piece before it has just changed the flag.
        std::vector<std::string> entries = ItemsOf(GetFlag(kBackAnims), '_');
        if (const std::optional<std::string> object = AnimatedObject(piece)) {
            // With "door|open_lamp|on" stored, "door|close" leaves "lamp|on_door|close". A
            // malformed stored entry has no object, matches nothing and stays.
            std::erase_if(entries, [&](const std::string& entry) { return AnimatedObject(entry) == object; });
        }
        entries.emplace_back(piece);
        SetFlag(kBackAnims, Join(entries, '_'));
    }
}

bool User::IsActionPointCompleted(int apUid) const {
    return Lists(GetFlag(kCompletedPoints), '_', std::to_string(apUid));
}

void User::InvestigationLevelWin(std::string_view actionPointIdxStr) {
    SetFlag("level_win", actionPointIdxStr);
}

float User::GetActiveChapterProgress(const InvestigationBookSettings& investigationBook) const {
    // At least 1, so a chapter without action points does not divide by zero.
    const int needed = std::max(investigationBook.GetActiveChapterApCount(), 1);
    const int completed = GetIntFlag(kCompletedPointsCount);
    myassert(completed >= 0 && completed <= needed, "chapter progress out of range");
    // 3 of 4 points give 0.75. A count beyond what is needed was reported above and gives 1.
    return static_cast<float>(std::clamp(completed, 0, needed)) / static_cast<float>(needed);
}

int User::GetLinearLevel() const {
    return ReadPlace(kLinearLevel, 1);
}

int User::GetLevelsCountPassedInComingSoonScene() const {
    return GetIntFlag(kComingSoonWins);
}

void User::WasStartedTamagochiLevel(std::string_view levelId) {
    RememberRandomLevel(kLastCatLevel, levelId);
}

void User::WasStartedComingSoonLevel(std::string_view levelId) {
    RememberRandomLevel(kLastComingSoonLevel, levelId);
}

void User::RememberRandomLevel(std::string_view flagName, std::string_view levelId) {
    SetFlag(flagName, levelId);
    std::vector<std::string> levels = ItemsOf(GetFlag(kRandomLevels), '|');
    levels.emplace_back(levelId);
    // The list is shared by both kinds of random level, with the newest at the end. An eleventh
    // entry pushes out the first. The size is tested beforehand because stepping back 10 from the
    // end of a shorter list is undefined.
    if (levels.size() > kRandomLevelsRemembered) levels.erase(levels.begin(), levels.end() - kRandomLevelsRemembered);
    SetFlag(kRandomLevels, Join(levels, '|'));
}

bool User::IsWasStartedRandomLevelLastTime(std::string_view levelId) const {
    // True for a level among the last ten started, not just the very last.
    return Lists(GetFlag(kRandomLevels), '|', levelId);
}

int User::GetLevelDifficulty() const {
    return Globals::gLevelTesterInfo.m_active ? 0 : std::clamp(GetIntFlag(kDifficulty), 0, kHardest);
}

void User::LevelLoseDialogStarted() {
    if (Globals::gLevelTesterInfo.m_active) return;
    ChangeIntFlag(kLoseSequence, 1);
    ChangeIntFlag(kLoseSequenceForJoker, 1);
    // A loss ends the run of wins, as a win ends the run of losses in CountWin, so the two
    // sequences are never full at once.
    SetIntFlag(kWinSequence, 0);
    RecalcDifficulty();
}

void User::LevelWinInStarMode(bool addFlayStar) {
    // In the level tester a win still earns its star and moves the level on, but leaves the
    // sequences and the difficulty alone.
    if (!Globals::gLevelTesterInfo.m_active) CountWin();
    ChangeStarsCount(1, addFlayStar);
    // With 100 levels in the game, winning level 100 moves the place to 101. From then on wins are
    // counted in the coming-soon scene and the place stays.
    if (GetLinearLevel() <= CommonFunctions::GetLevelsInGameCount()) {
        SetIntFlag(kLinearLevel, SaturatingAdd(GetLinearLevel(), 1));
        AnalyticsRealization::SetUserLevel(GetLinearLevel());
    } else {
        ChangeIntFlag(kComingSoonWins, 1);
        SetFlag(kLastComingSoonLevel, "");
    }
}

void User::LevelWinInTamagochiMode(bool addFlayStar) {
    CountWin();
    ChangeCatStarsCount(1, addFlayStar);
    SetFlag(kLastCatLevel, "");
    SetFlag(AdditionalGameboardTask::SaveFlagName(true), "");
}

void User::CountWin() {
    // A lucky level is dealt kindly, so winning it says nothing about the player.
    if (DecreaseLuckyLevelsCount() <= 0) ChangeIntFlag(kWinSequence, 1);
    SetIntFlag(kLoseSequence, 0);
    SetIntFlag(kLoseSequenceForJoker, 0);
    RecalcDifficulty();
}

void User::RecalcDifficulty() {
    // Losses step down and wins step up. Three losses at difficulty 2 give 1 and set the sequence
    // back to 0, so three more are needed for the next step. At either end the difficulty stays,
    // but the sequence still starts over.
    for (const auto& [sequence, step] : {std::pair{kLoseSequence, -1}, {kWinSequence, 1}}) {
        if (GetIntFlag(sequence) < kSequenceLength) continue;
        SetIntFlag(sequence, 0);
        SetIntFlag(kDifficulty, std::clamp(SaturatingAdd(GetIntFlag(kDifficulty), step), 0, kHardest));
    }
}
