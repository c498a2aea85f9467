/*
 * Carries the scene forward when a level is won, and answers questions about its progress. The win
 * is recorded, the point or its finished interview is closed, and the children whose parents are
 * all complete are enabled. The conversation to play is returned with a child's opening phrases
 * added. Tests on the links are left to PointGraph, which is given uids.
 */
#include <algorithm>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "engine/scene/Object.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "story/scene/PointGraph.h"
#include "story/talk/PersonsDialogInfo.h"

namespace {

constexpr float kChildShowInterval = 0.1f;

/// Spoken phrases that are there already move to the end. Silent looks are all alike, so they stay.
void AppendPhrases(std::vector<DialogPhrase>& phrases, std::vector<DialogPhrase> added) {
    // Phrases A, B and a silent look, with A and C added, become B, the silent look, A, C. Adding
    // the same sequel twice therefore does not repeat what is spoken.
    std::erase_if(phrases, [&](const DialogPhrase& phrase) {
        return phrase.m_textId != DialogPhrase::kNoText && std::ranges::find(added, phrase) != added.end();
    });
    phrases.insert(phrases.end(), added.begin(), added.end());
}

}  // namespace

PersonsDialogInfo* InvestigationSceneSettings::ApplayLevelWin(int actionPointId, std::string_view backObjAnim,
                                                              std::string_view backObjAnimAfterDialog,
                                                              bool playNewActionPointShowAnim) {
    // Recorded before the lookup, so the win is kept even when no point has this uid.
    Profile().ActionPointWasCompleted(actionPointId, backObjAnim, backObjAnimAfterDialog);
    ActionPoint* const point = GetActionPointByUid(actionPointId, false);
    if (!myassert(point, "что-то не так с UID экшн поинтов")) return nullptr;

    // An answered question stays on the scene until its interview is complete; an ordinary point
    // leaves at once.
    if (point->m_interviewAp) {
        point->SetTrigger("step_completed");
        point->SetInterviewCompletedCheckerOn();
        CloseInterviewIfAnswered(*point);
    } else {
        engine::CancelTweens(point->GetObject());
        point->SetTrigger("point_completed");
        point->m_enabledOnScene = false;
    }

    PersonsDialogInfo* const conversation = point->m_dialogAfterComplete;
    const PersonsDialogInfo* const sequel = EnableChildren(actionPointId, playNewActionPointShowAnim);
    // This changes the phrases held by the point's own dialog, not a copy.
    if (sequel && myassert(conversation)) AppendPhrases(conversation->m_phrases, sequel->m_phrases);
    return conversation;
}

void InvestigationSceneSettings::CloseInterviewIfAnswered(const ActionPoint& question) {
    for (const Points& group : BuildInterviewApGroups()) {
        if (std::ranges::find(group, &question) == group.end()) continue;
        // Questions not yet enabled belong to the group too, so the interview stays open while one
        // of them is unanswered.
        if (!std::ranges::all_of(group, &ActionPoint::IsFullyCompleted)) continue;
        for (ActionPoint* member : group) member->m_enabledOnScene = false;
    }
}

const PersonsDialogInfo* InvestigationSceneSettings::EnableChildren(int parentUid, bool playShowAnim) {
    const PersonsDialogInfo* sequel = nullptr;
    float delay = 0;
    for (const IntPair& link : m_actionPointLinks) {
        ActionPoint* const child = link.m_parentId == parentUid ? GetActionPointByUid(link.m_childId, true) : nullptr;
        // A child with several parents waits until the last of them is complete.
        if (!child || !IsAllPreviousActionPointsWasComplete(*child)) continue;

        child->m_enabledOnScene = true;
        child->SetInterviewCompletedCheckerOff();
        if (playShowAnim) {
            // Children appear one after another, at 0, 0.1, 0.2 seconds and so on.
            child->Show(delay);
            delay += kChildShowInterval;
        } else {
            child->GetObject().SetActive(true);
            child->SetTrigger("stay_hided");
        }
        sequel = child->m_dialogOnEnable;
    }
    return sequel;
}

int InvestigationSceneSettings::GetStarsCountForCompleteAP(int apCount) const {
    std::vector<PointGraph::Task> tasks;
    for (const ActionPoint* point : m_allActionPoints) {
        // Follows the field order of Task, so the steps a point needs become its cost in stars.
        tasks.push_back({point->m_uid, point->m_needStepsToComplete, point->m_enabledOnScene});
    }
    return PointGraph::EstimateStars(m_actionPointLinks, tasks, apCount);
}

bool InvestigationSceneSettings::IsAllActionPointsCompleted() const {
    // A scene without points counts as completed, as all_of is true for an empty list.
    return !IsComingSoonScene() && std::ranges::all_of(m_allActionPoints, &ActionPoint::IsFullyCompleted);
}

// A point without parents passes at once, and a parent uid that has no point counts as complete.
bool InvestigationSceneSettings::IsAllPreviousActionPointsWasComplete(const ActionPoint& actionPoint) const {
    return std::ranges::all_of(PointGraph::ParentsOf(m_actionPointLinks, actionPoint.m_uid), [this](int uid) {
        const ActionPoint* const parent = GetActionPointByUid(uid, true);
        return !parent || parent->IsFullyCompleted();
    });
}

// Looks at direct links only: a grandchild is not a child.
bool InvestigationSceneSettings::IsAp1ChildOfAp2(const ActionPoint& ap1, const ActionPoint& ap2) const {
    return PointGraph::IsChildOf(m_actionPointLinks, ap1.m_uid, ap2.m_uid);
}

bool InvestigationSceneSettings::IsApChildAndParent(const ActionPoint& ap1, const ActionPoint& ap2) const {
    return PointGraph::AreLinked(m_actionPointLinks, ap1.m_uid, ap2.m_uid);
}

bool InvestigationSceneSettings::IsApHaveEqualsParents(const ActionPoint& ap1, const ActionPoint& ap2) const {
    return PointGraph::ParentsOf(m_actionPointLinks, ap1.m_uid) == PointGraph::ParentsOf(m_actionPointLinks, ap2.m_uid);
}
