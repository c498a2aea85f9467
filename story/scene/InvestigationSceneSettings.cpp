/*
 * Keeps track of which points of a scene are available and turns that into a saved string and
 * back. `InitActionPointsAfterLoad` has to run first, as it fills the lists of points and links
 * that the other steps search; it then opens either the points without parents or those named in
 * the save. Around a dialog the points are hidden and shown again, which leaves `m_enabledOnScene`
 * alone, so a save made meanwhile still holds the available points.
 */
#include "story/scene/InvestigationSceneSettings.h"

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/data/Words.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/PointGraph.h"
#include "story/talk/PersonsDialogInfo.h"

ENGINE_COMPONENT(InvestigationSceneSettings);

namespace {

constexpr float kShowInterval = 0.15f;
constexpr float kWaitForPerson = 1;
constexpr char kSaveSeparator = ';';

// `parent` itself is not examined, so a point on the scene's root object would not be found.
void CollectPoints(const engine::Object& parent, std::vector<ActionPoint*>& points) {
    for (const engine::Object* child : parent.Children()) {
        CollectPoints(*child, points);
        if (auto* const point = child->Get<ActionPoint>()) points.push_back(point);
    }
}

// A row may name a person too, but it stays on the interview board.
bool RidesOnPerson(const ActionPoint& point) {
    return point.m_enablePersonOnBack != Persons::NONE && !point.m_interviewAp;
}

void Disable(ActionPoint& point) {
    point.m_enabledOnScene = false;
    point.GetObject().SetActive(false);
    // Clears the answered look as well, so completed rows must be marked again afterwards.
    point.SetInterviewCompletedCheckerOff();
}

}  // namespace

void InvestigationSceneSettings::Describe(engine::Fields<InvestigationSceneSettings>& fields) {
    using Self = InvestigationSceneSettings;
    fields.Add("dialogInfoOnStartScene", &Self::m_dialogInfoOnStartScene)
        .Add("presentationTextId", &Self::m_presentationTextId)
        .Add("presentationTimeId", &Self::m_presentationTimeId)
        .Add("clearCollectedItemsOnTransferToNextScene", &Self::m_clearCollectedItemsOnTransferToNextScene)
        .Add("musicOnStartScene", &Self::m_musicOnStartScene);
}

InvestigationSceneSettings::Points InvestigationSceneSettings::FindPoints(const engine::Object& scene) {
    Points points;
    CollectPoints(scene, points);
    return points;
}

std::vector<IntPair> InvestigationSceneSettings::ReadLinks(const Points& points) {
    std::vector<IntPair> links;
    for (const ActionPoint* point : points) {
        for (const std::string_view parent : engine::SplitWords(point->m_after)) {
            // Each link is (parent, child): uid 7 with "3 5" gives (3, 7) and (5, 7). A word that
            // is no number becomes parent 0, so the point still counts as having a parent and is
            // not open at the start.
            links.emplace_back(ParseInt(parent).value_or(0), point->m_uid);
        }
    }
    return links;
}

bool InvestigationSceneSettings::InitActionPointsAfterLoad(bool showPointsOnFirstSceneStart) {
    const Points points = FindPoints(GetObject());
    m_allActionPoints.assign(points.begin(), points.end());
    m_actionPointLinks = ReadLinks(points);
    // Must be read before rows are laid out or points move to their persons, since the original
    // place is lost then.
    for (ActionPoint* point : points) point->m_initialPosition = point->GetObject().LocalPosition();

    const std::string saved = Profile().GetFlag("active_scene_state");
    // The saved state is also empty when no point is available. The completed points tell that
    // case from a new scene, which would otherwise start over.
    const bool isFirstStart = saved.empty() && Profile().GetFlag("completed_ap").empty();
    if (isFirstStart) {
        InitOnFirstSceneStart(showPointsOnFirstSceneStart);
    } else {
        InitSceneFromSaveStr(saved);
    }

    // Comes after both ways of starting, because each of them disables every point and so takes
    // the checkers off.
    for (ActionPoint* point : points) {
        if (point->IsFullyCompleted()) point->SetInterviewCompletedCheckerOn();
    }
    return isFirstStart;
}

void InvestigationSceneSettings::InitOnFirstSceneStart(bool showPoints) {
    m_actionPointsHided = !showPoints;
    for (ActionPoint* point : m_allActionPoints) {
        Disable(*point);
        if (!PointGraph::ParentsOf(m_actionPointLinks, point->m_uid).empty()) continue;
        point->m_enabledOnScene = true;
        point->GetObject().SetActive(true);
        // Without `showPoints` the object is active but gets no entrance;
        // `ShowActionPointsAfterDialog` plays it later.
        if (showPoints) point->SetTrigger("show");
    }
}

void InvestigationSceneSettings::InitSceneFromSaveStr(std::string_view sceneSaveStr) {
    for (ActionPoint* point : m_allActionPoints) Disable(*point);
    // No available point is a valid state, and everything stays disabled.
    if (sceneSaveStr.empty()) return;

    float delay = 0;
    // The points enter one after another: "4;9;12" starts them after 0, 0.15 and 0.3 s.
    for (const std::string& piece : Split(sceneSaveStr, kSaveSeparator)) {
        const std::optional<int> uid = ParseInt(piece);
        myassert(uid.has_value());
        // A piece that is no number is looked up as uid 0. A uid without a point is skipped and
        // takes no share of the delay.
        ActionPoint* const point = GetActionPointByUid(uid.value_or(0), true);
        if (!point) continue;
        point->m_enabledOnScene = true;
        point->Show(delay);
        delay += kShowInterval;
    }
}

std::string InvestigationSceneSettings::GetSerializationString() const {
    std::vector<std::string> uids;
    // Goes by availability and not by what is visible, in the order of `m_allActionPoints`, which
    // is also the order of entrance after loading.
    for (const ActionPoint* point : GetEnabledOnSceneActionPoints()) uids.push_back(std::to_string(point->m_uid));
    return Join(uids, kSaveSeparator);
}

void InvestigationSceneSettings::ShowActionPointsAfterDialog() {
    m_actionPointsHided = false;
    const int pendingWin = Profile().GetIntFlag("level_win");
    float delay = 0;
    for (ActionPoint* point : GetEnabledOnSceneActionPoints()) {
        // 0 means that no win is pending. Otherwise the won point is the only tag to return, while
        // interview rows come back regardless.
        if (pendingWin != 0 && pendingWin != point->m_uid && !point->m_interviewAp) continue;
        // The wait gives the person time to arrive and also holds up the points after it: a tag, a
        // point on a person and another tag start after 0, 1.15 and 1.3 s.
        if (RidesOnPerson(*point)) delay += kWaitForPerson;
        point->Show(delay);
        delay += kShowInterval;
    }
    ShowInterviewBack(true);
    CreateInterviewBackIfNeed();
}

void InvestigationSceneSettings::HideActionPointsBeforeDialog(bool smooth) {
    m_actionPointsHided = true;
    for (ActionPoint* point : m_allActionPoints) point->Hide(smooth);
    HideInterviewBack(smooth);
}

void InvestigationSceneSettings::UpdateActionPointTexts() {
    for (ActionPoint* point : m_allActionPoints) point->UpdateTexts();
}

InvestigationSceneSettings::Points InvestigationSceneSettings::GetEnabledOnSceneActionPoints() const {
    return PointsWhere([](const ActionPoint& point) { return point.m_enabledOnScene; });
}

ActionPoint* InvestigationSceneSettings::GetActionPointByUid(int uid, bool showAssert) const {
    const Points found = PointsWhere([uid](const ActionPoint& point) { return point.m_uid == uid; });
    // A missing uid is reported only on request, so a caller may also use this to ask whether a
    // point exists.
    myassert(!found.empty() || !showAssert);
    // Should several points share a uid, the first in the list is taken.
    return found.empty() ? nullptr : found.front();
}

engine::Vec2 InvestigationSceneSettings::GetEnabledActionPointsCenter(int& pointsCount, Points& actionPointsVec) const {
    actionPointsVec = PointsWhere([](const ActionPoint& point) {
        return point.m_enabledOnScene && !point.m_interviewAp && !RidesOnPerson(point);
    });
    pointsCount = static_cast<int>(actionPointsVec.size());
    // The origin can also be a real centre, so callers have to tell the two apart by
    // `pointsCount`.
    if (actionPointsVec.empty()) return {0, 0};

    engine::Vec2 low = actionPointsVec.front()->GetObject().WorldPosition();
    engine::Vec2 high = low;
    for (const ActionPoint* point : actionPointsVec) {
        low = glm::min(low, point->GetObject().WorldPosition());
        high = glm::max(high, point->GetObject().WorldPosition());
    }
    // This is the middle of the bounding box and not the average: points at x = 0, 10 and 100 give
    // 50, so a cluster does not pull the centre towards itself.
    return (low + high) / 2.0f;
}

InvestigationSceneSettings::Points InvestigationSceneSettings::GetAllSceneActionPointsForEditor() const {
    // Searches the hierarchy instead of `m_allActionPoints`, which is still empty before
    // `InitActionPointsAfterLoad`.
    Points points = FindPoints(GetObject());
    std::erase_if(points, [this](const ActionPoint* point) { return point->GetObject().Parent() != &GetObject(); });
    return points;
}

bool InvestigationSceneSettings::IsComingSoonScene() const {
    // Matches the last part of `kComingSoonScenePath`, so the two have to change together.
    return GetObject().Name() == "scene_coming_soon";
}
