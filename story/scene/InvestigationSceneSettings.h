#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/audio/MusicManager.h"
#include "core/util/IntPair.h"
#include "engine/scene/Component.h"
#include "story/persons/Persons.h"

class ActionPoint;
class BaseBoard;
class PersonSettings;
class PersonsDialogInfo;

/// The root of a story scene. It knows which action points are available, and brings on the persons and the interview
/// board that they call for. docs/writing.md tells how a scene is written.
class InvestigationSceneSettings : public engine::Component {
public:
    using Points = std::vector<ActionPoint*>;

    static void Describe(engine::Fields<InvestigationSceneSettings>& fields);

    // The points (InvestigationSceneSettings.cpp)

    /// Returns true when the scene starts for the first time.
    bool InitActionPointsAfterLoad(bool showPointsOnFirstSceneStart);
    void InitSceneFromSaveStr(std::string_view sceneSaveStr);
    std::string GetSerializationString() const;
    void ShowActionPointsAfterDialog();
    void HideActionPointsBeforeDialog(bool smooth);
    void UpdateActionPointTexts();

    Points GetEnabledOnSceneActionPoints() const;
    int GetActionPointsCount() const { return static_cast<int>(m_allActionPoints.size()); }
    ActionPoint* GetActionPointByUid(int uid, bool showAssert) const;
    /// Of the available points that lie on the background, in the world.
    engine::Vec2 GetEnabledActionPointsCenter(int& pointsCount, Points& actionPointsVec) const;
    /// Only the scene's direct children. Works on a template's prototype too.
    Points GetAllSceneActionPointsForEditor() const;
    /// All points below `scene`, each after those inside it, and the links that they name.
    static Points FindPoints(const engine::Object& scene);
    static std::vector<IntPair> ReadLinks(const Points& points);

    // Progress through the graph (SceneProgress.cpp)

    /// Completes a point. Returns the conversation that follows, if there is one.
    PersonsDialogInfo* ApplayLevelWin(int actionPointId, std::string_view backObjAnim,
                                      std::string_view backObjAnimAfterDialog, bool playNewActionPointShowAnim);
    /// What the next `apCount` points are likely to cost.
    int GetStarsCountForCompleteAP(int apCount) const;
    bool IsAllActionPointsCompleted() const;
    bool IsAllPreviousActionPointsWasComplete(const ActionPoint& actionPoint) const;
    bool IsAp1ChildOfAp2(const ActionPoint& ap1, const ActionPoint& ap2) const;
    bool IsApChildAndParent(const ActionPoint& ap1, const ActionPoint& ap2) const;
    bool IsApHaveEqualsParents(const ActionPoint& ap1, const ActionPoint& ap2) const;

    // Persons (ScenePersons.cpp)

    void InitPersonsOnScene(bool showPersons);
    void CreatePersonsOnScene(bool showPersons);
    void LinkPersonsAndActionPoints();
    void ReatachPersonsToAfterBackLayer();
    void HidePersonsOnStartDialog();
    void ShowPersonsOnBackAfterDialog();
    bool IsPersonShouldBeEnabled(Persons personType) const;
    PersonEmotion GetEnabledPersonEmotion(Persons personType, SpecialAnimItems& special) const;
    engine::Object* GetPersonByType(Persons personType) const;

    // The interview board (SceneInterview.cpp)

    Points GetInterviewActionPoints() const;
    bool IsHaveEnabledInterviewActionPoints() const;
    bool IsHaveActiveNotCompiltedInterviewAP() const;
    std::vector<Points> BuildInterviewApGroups() const;
    /// Leaves in the list the interview under way, less the answered rows that no longer fit; those it returns.
    Points FilterVisibleInterviewApByMaxCount(Points& interviewApList) const;
    static int CalcVisibleInterviewAp(const Points& interviewApList);
    void CreateInterviewBackIfNeed();
    void UpdateFromBoard();
    void ShowInterviewBack(bool afterEndDialog);
    void HideInterviewBack(bool smooth);
    void ChangeInterviewBackPositionIfNeed(bool afterEndDialog);

    engine::Ref<PersonsDialogInfo> m_dialogInfoOnStartScene;
    /// Without both there is no title card.
    int m_presentationTextId = -1;
    int m_presentationTimeId = -1;
    /// Off in every scene of a chapter but its last.
    bool m_clearCollectedItemsOnTransferToNextScene = true;
    /// `DEFAULT` starts none.
    MusicTrack m_musicOnStartScene = MusicTrack::DEFAULT;

    engine::Ref<BaseBoard> m_parentBoard;
    engine::Ref<engine::Object> m_interviewBack;
    bool m_actionPointsHided = false;
    /// The points live as long as the scene does, wherever in the hierarchy they have been moved.
    std::vector<engine::Ref<ActionPoint>> m_allActionPoints;

private:
    template <class Test>
    Points PointsWhere(Test test) const {
        Points found;
        for (const auto& point : m_allActionPoints) {
            if (point && test(*point)) found.push_back(point.Get());
        }
        return found;
    }
    bool IsComingSoonScene() const;
    void InitOnFirstSceneStart(bool showPoints);

    void CloseInterviewIfAnswered(const ActionPoint& question);
    /// Returns the phrases that the last of them adds to the conversation.
    const PersonsDialogInfo* EnableChildren(int parentUid, bool playShowAnim);

    bool IsOnCatBoard() const;
    PersonSettings* CreatePerson(Persons personType);
    void SetPersonLook(const PersonSettings& person) const;

    Points InterviewRows() const;
    void SetIntervireEnabledApPositions(const Points& interviewApList, bool smooth);
    void SetInterviewBackHandPosition(int enabledApCount);
    void InitInterviewBackPosition(bool afterEndDialog);
    static ActionPoint* FindRowHiddenJustNow(const Points& rowsToHide);
    void RetireRow(ActionPoint& row, Points remaining);
    void CheckIfNeedDeleteInterviewBack();

    std::vector<IntPair> m_actionPointLinks;
    std::vector<engine::Ref<PersonSettings>> m_allPersonsOnScene;
    bool m_personWasReatachedToBackLayer = false;
    bool m_interviewBackPositionInited = false;
    engine::Ref<engine::Object> m_interviewBackHand;
    engine::Vec2 m_interviewInitialPos{0};
};
