// The profile flags whose values have a layout of their own, each read by its owner: the daily reward chain, the cat's
// room and the place in the story.

#include "core/profile/User.h"
#include "dialogs/daily/DailyReward.h"
#include "story/cat/CatCareState.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    fuzz::StartEngine();
    const std::string_view value = fuzz::Text(data, size);

    DailyReward reward(value, [] { return 3600.0; });
    reward.Update(1);
    reward.GetSerializationStr();

    const CatCareState room = CatCareState::Read(value);
    room.Progress();
    if (CatCareState::Read(room.Write()).Write() != room.Write()) __builtin_trap();

    // The story's flags take the lines of the input in turn.
    constexpr const char* kStoryFlags[] = {"active_investigation",
                                           "active_scene",
                                           "linear_level_stars_mode",
                                           "completed_ap",
                                           "completed_ap_count",
                                           "back_anim",
                                           "levels_passed_in_css_count",
                                           "random_started_levels",
                                           "difficulty",
                                           "win_sequence",
                                           "lose_sequence",
                                           "lose_sequence_for_joker"};
    User user;
    std::size_t next = 0;
    for (const char* flag : kStoryFlags) {
        const std::size_t start = std::min(next, value.size());
        const std::size_t end = std::min(value.find('\n', start), value.size());
        user.SetFlag(flag, std::string(value.substr(start, end - start)));
        next = end + 1;
    }
    user.GetActiveInvestigationId();
    user.GetActiveSceneId();
    user.GetLinearLevel();
    user.GetLevelsCountPassedInComingSoonScene();
    user.GetLevelDifficulty();
    user.IsActionPointCompleted(1);
    user.IsWasStartedRandomLevelLastTime("1");
    return 0;
}
