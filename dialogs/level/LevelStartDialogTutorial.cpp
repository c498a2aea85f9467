// The three booster tutorials, which the dialog hosts: while one runs, only the highlighted button works.

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/BoosterBadge.h"
#include "dialogs/level/LevelStartDialog.h"
#include "dialogs/level/StartBoosters.h"
#include "dialogs/tutorial/TutorialDialog.h"

namespace {

// The lesson swaps the booster's price label for this text before the tutorial dialog appears.
constexpr int kFreeText = 27;
constexpr float kTutorialInputPause = 1.5f;
constexpr float kTutorialDelay = 1;

// One row per booster. `button` is a pointer to member, so the table can be built at compile time
// and applied to any dialog instance with `this->*`.
struct BoosterLesson {
    int linearLevel;
    std::string_view flag;
    std::string_view marker;
    engine::Ref<engine::Object> LevelStartDialog::*button;
};

constexpr BoosterLesson kLessons[] = {
    {Globals::gBoosterJockerTutorialLevel, "was_joker_booster_tutor", "joker_booster",
     &LevelStartDialog::m_boosterJokerButton},
    {Globals::gBoosterRocketTutorialLevel, "was_rocket_booster_tutor", "rocket_booster",
     &LevelStartDialog::m_boosterRocketsButton},
    {Globals::gBoosterShieldTutorialLevel, "was_shield_booster_tutor", "shield_booster",
     &LevelStartDialog::m_boosterComboShieldButton},
};

// Returns null for a marker that is not in the table, which the gate reads as a tutorial that is
// no booster lesson.
const BoosterLesson* LessonOf(std::string_view marker) {
    for (const BoosterLesson& lesson : kLessons) {
        if (lesson.marker == marker) return &lesson;
    }
    return nullptr;
}

}  // namespace

// Schedules at most one lesson per call. It needs investigation 1, exactly the lesson's linear
// level and a flag other than "yes"; a player who is already past that level does not get it.
void LevelStartDialog::ScheduleBoosterTutorialIfNeed() {
    const User& profile = Profile();
    if (profile.GetActiveInvestigationId() != 1) return;
    for (const BoosterLesson& lesson : kLessons) {
        if (profile.GetLinearLevel() != lesson.linearLevel || profile.GetFlag(lesson.flag) == "yes") continue;
        // Set when the lesson is scheduled, not when it is shown, so a second call at the same
        // level finds "yes" and skips it.
        Profile().SetFlag(lesson.flag, "yes");
        // The pause of 1.5 s outlasts the 1 s before the tutorial is created, which leaves no gap
        // for an early press.
        m_ignoreInputTimeLeft = kTutorialInputPause;
        CommonFunctions::SetButtonBusterCost(this->*lesson.button, App().GetGameText(kFreeText));
        After(kTutorialDelay, [marker = lesson.marker] { App().CreateTutorialDialog(marker, -1); });
        return;
    }
}

// With no tutorial, or one that is closing, the answer is NONE. In a booster lesson phrase 0
// admits the booster's button, phrase 1 the play button, and other phrases let each press count as
// a tutorial press.
LevelStartDialog::TutorialGate LevelStartDialog::GetTutorialGate(const engine::Object& pressed) const {
    const auto* tutorial = dynamic_cast<const TutorialDialog*>(App().GetDialog(DialogTypes::TUTORIAL_DIALOG));
    if (!tutorial || tutorial->m_onClose) return TutorialGate::NONE;

    const auto only = [&pressed](const engine::Object* allowed) {
        return &pressed == allowed ? TutorialGate::TUTORIAL_PRESS : TutorialGate::REFUSED;
    };
    // This marker has no row in `kLessons`, so it has to be tested before the lookup, which would
    // end in NONE.
    if (tutorial->m_specialMarker == "map_first_ap") return only(m_playButton);
    const BoosterLesson* lesson = LessonOf(tutorial->m_specialMarker);
    if (!lesson) return TutorialGate::NONE;
    if (tutorial->m_activePhraseId == 0) return only(this->*lesson->button);
    if (tutorial->m_activePhraseId == 1) return only(m_playButton);
    return TutorialGate::TUTORIAL_PRESS;
}
