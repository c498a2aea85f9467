#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "story/persons/Persons.h"

class PersonSettings;
class PersonsDialogInfo;

/// A task of a story scene that the player completes with stars: a tag on the background, or a question of an
/// interview. Whether it is completed is kept in the profile alone.
class ActionPoint : public engine::Component {
public:
    static void Describe(engine::Fields<ActionPoint>& fields);

    void UpdateTexts();
    bool IsFullyCompleted() const;

    /// An ordinary point ignores these two.
    void SetInterviewCompletedCheckerOn();
    void SetInterviewCompletedCheckerOff();
    void SetBoxColliderForInterview();

    void SetTrigger(std::string_view trigger);
    /// Activates the object now and plays its entrance after `delay`.
    void Show(float delay);
    void Hide(bool smooth);

    /// Rides on its person.
    void LateUpdate() override;

    int m_textId = -1;
    int m_uid = -1;
    /// The uids of the points that have to be completed first, parted by spaces.
    std::string m_after;
    engine::Ref<PersonsDialogInfo> m_dialogAfterComplete;
    /// Added to the conversation of the point that makes this one available.
    engine::Ref<PersonsDialogInfo> m_dialogOnEnable;
    /// The cost in stars.
    int m_needStepsToComplete = 1;
    engine::Ref<engine::Object> m_actionIconStar;
    engine::Ref<engine::Object> m_leftUpCorner;
    engine::Ref<engine::Object> m_rightUpCorner;
    engine::Ref<engine::Object> m_leftDownCorner;
    engine::Ref<engine::Object> m_rightDownCorner;
    /// Where the template put it. Its height orders the rows of an interview.
    engine::Vec2 m_initialPosition{0};
    engine::Ref<engine::Object> m_interviewStarCost;
    engine::Ref<engine::Object> m_interviewFlyStarTarget;

    /// Who stands in the scene while the point is available.
    Persons m_enablePersonOnBack = Persons::NONE;
    PersonEmotion m_enabledPersonEmotion = PersonEmotion::NEUTRAL;
    SpecialAnimItems m_special = SpecialAnimItems::NONE;
    engine::Ref<PersonSettings> m_linkedPersonOnBack;

    bool m_interviewAp = false;
    /// Any number of "object|trigger", joined by "_".
    std::string m_backAnim;
    std::string m_backAnimAfterDialog;

    /// Available. An answered question stays so until its whole interview is over.
    bool m_enabledOnScene = true;
    bool m_wasDisabledAsMaxAvailableInInterview = false;

private:
    void SetChecker(bool on);

    engine::Tween m_deactivation;
};
