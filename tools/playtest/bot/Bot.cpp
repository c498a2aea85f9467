#include "tools/playtest/bot/Bot.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "story/map/MapBoard.h"
#include "story/talk/PersonsDialog.h"
#include "table/GameBoard.h"
#include "table/deck/Deck.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/StorySight.h"
#include "tools/playtest/TableSight.h"
#include "tools/playtest/bot/Policies.h"

namespace playtest::bot {
namespace {

/// From what lies in front to what lies behind.
constexpr std::array kPolicies = {SitThroughAd, PutAwayDebugTools, ChooseLanguage, FollowTutorial,
                                  TakeFreeSpin, CollectAdReward,   AnswerDialog,   PlayTable,
                                  Listen,       SpendStars,        CareForCat,     LeaveMap};

constexpr double kGlanceSeconds = 0.1;
constexpr double kLongestStandstill = 60;
/// Time for some fifty tries.
constexpr double kLongestLevel = 3600;

/// Levels won on the map. Past the story's last level they count apart, in the coming-soon scene.
int LevelsWon() {
    const User& user = Profile();
    return user.GetLinearLevel() + user.GetLevelsCountPassedInComingSoonScene();
}

/// Changes with every level won and every point completed, in the cat's room too.
auto Milestone() {
    const User& user = Profile();
    return std::tuple(LevelsWon(), user.GetActiveInvestigationId(), user.GetActiveSceneId(),
                      user.GetFlag("completed_ap"), user.m_catStars, user.GetFlag("activ_tamagochi"));
}

/// Changes with every step of the story, and with every item that the cat gets.
auto StoryPlace() {
    const User& user = Profile();
    return std::tuple(user.GetActiveInvestigationId(), user.GetActiveSceneId(), user.GetFlag("completed_ap"),
                      user.GetFlag("activ_tamagochi"));
}

/// Changes with every step that brings the player further. Opening and closing dialogs is no such step.
auto Progress() {
    const GameBoard* table = ActiveTable();
    const MapBoard* map = ActiveMap();
    return std::tuple(Milestone(), table ? table->m_cards.size() : 0, table ? table->m_deck->m_deckCards.size() : 0,
                      map && map->m_activePersonsDialog ? map->m_activePersonsDialog->ActivePhraseId() : -1);
}

[[noreturn]] void GiveUp(Driver& driver, std::string_view reason) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("quendrix-stuck-{}.png", getpid());
    driver.Shot(file);
    throw Failure(fmt::format("{} at level {}, investigation {}, scene {}; see {}", reason, Profile().GetLinearLevel(),
                              Profile().GetActiveInvestigationId(), Profile().GetActiveSceneId(), file.string()));
}

/// For a goal that is at most one level away.
void PlayUntil(Driver& driver, const std::function<bool()>& isDone) {
    const double start = driver.Seconds();
    double lastStep = start;
    for (auto progress = Progress(); !isDone(); driver.Wait(kGlanceSeconds)) {
        if (std::exchange(progress, Progress()) != Progress()) lastStep = driver.Seconds();
        if (driver.Seconds() - lastStep > kLongestStandstill) GiveUp(driver, "the bot is stuck");
        if (driver.Seconds() - start > kLongestLevel) GiveUp(driver, "the bot keeps losing");
        for (const auto policy : kPolicies) {
            if (policy(driver)) break;
        }
    }
}

}  // namespace

void PlayToTable(Driver& driver) {
    driver.Frame();
    PlayUntil(driver, [] {
        const GameBoard* table = ActiveTable();
        return table && AcceptsInput(*table) && table->m_undoInfo.empty();
    });
}

void WinLevels(Driver& driver, int count) {
    driver.Frame();
    for (int won = 0; won < count; ++won) {
        const int level = LevelsWon();
        // Levels of the cat's room are earlier ones again, and count by their win alone.
        PlayUntil(driver, [level] {
            return Globals::gInTamagochiMode ? App().GetDialog(DialogTypes::WIN_DIALOG) != nullptr
                                             : LevelsWon() > level;
        });
        PlayUntil(driver, [] { return !App().GetDialog(DialogTypes::WIN_DIALOG); });
    }
}

void FinishStory(Driver& driver) {
    driver.Frame();
    while (!IsStoryOver())
        PlayUntil(driver, [reached = Milestone()] { return IsStoryOver() || Milestone() != reached; });
}

void AdvanceStory(Driver& driver) {
    driver.Frame();
    PlayUntil(driver, [place = StoryPlace(), level = LevelsWon()] {
        return StoryPlace() != place || (IsAtComingSoonScene() && LevelsWon() > level);
    });
}

void PlayFor(Driver& driver, double seconds) {
    driver.Frame();
    PlayUntil(driver, [&driver, end = driver.Seconds() + seconds] { return IsStoryOver() || driver.Seconds() >= end; });
}

}  // namespace playtest::bot
