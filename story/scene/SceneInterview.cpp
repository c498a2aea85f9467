/*
 * Lays out a scene's interview questions as rows on a board that slides up from below and back.
 * Rows are sorted by their first height, cut down to one interview, and thinned of answered
 * questions when more than four are enabled. Placing the board also records its resting point,
 * which hiding and showing rely on, so it has to come before them. Once no open question is left,
 * hiding lets go of the board, and another can be built later.
 */
#include <algorithm>
#include <array>

#include "core/app/GameApp.h"
#include "core/app/Globals.h"
#include "core/util/Assert.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "story/map/MapBoard.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "story/scene/PointGraph.h"

using Points = InvestigationSceneSettings::Points;

namespace {

constexpr int kMaxRows = 4;
constexpr float kFirstRowY = 280;
// Rows go at 280, 100, -80 and -260, and a fifth at -440.
constexpr float kRowStep = 180;
constexpr float kRowMoveTime = 0.4f;
constexpr float kRetireDelay = 1.5f;
constexpr float kRetireTime = 2;

constexpr float kBoardTilt = 6;
constexpr float kBoardScale = 0.9f;
constexpr float kBoardLiftPerRow = 170;
constexpr float kBoardHiddenDepth = 800;
constexpr float kBoardSlideTime = 0.6f;

constexpr float kHandTilt = 2;
constexpr float kHandX = -332;
/// By the count of rows.
constexpr std::array<float, 6> kHandY = {-75, -75, -75, -75, -242, -416};

bool IsOpen(const ActionPoint* row) {
    return row->m_enabledOnScene && !row->IsFullyCompleted();
}

bool IsAnswered(const ActionPoint* row) {
    return row->m_enabledOnScene && row->IsFullyCompleted();
}

engine::Object& Anchor() {
    return *App().m_mapBoard->m_interviewDummy;
}

}  // namespace

Points InvestigationSceneSettings::GetInterviewActionPoints() const {
    return PointsWhere([](const ActionPoint& point) { return point.m_interviewAp; });
}

bool InvestigationSceneSettings::IsHaveEnabledInterviewActionPoints() const {
    return CalcVisibleInterviewAp(GetInterviewActionPoints()) > 0;
}

bool InvestigationSceneSettings::IsHaveActiveNotCompiltedInterviewAP() const {
    return !IsComingSoonScene() && std::ranges::any_of(GetInterviewActionPoints(), IsOpen);
}

// Reads only the point's own flag, so answered rows and rows put away for lack of room are counted
// too.
int InvestigationSceneSettings::CalcVisibleInterviewAp(const Points& interviewApList) {
    return static_cast<int>(std::ranges::count_if(interviewApList, &ActionPoint::m_enabledOnScene));
}

std::vector<Points> InvestigationSceneSettings::BuildInterviewApGroups() const {
    std::vector<int> questions;
    for (const ActionPoint* point : GetInterviewActionPoints()) questions.push_back(point->m_uid);

    std::vector<Points> groups;
    for (const std::vector<int>& uids : PointGraph::GroupQuestions(m_actionPointLinks, questions)) {
        Points& group = groups.emplace_back();
        for (const int uid : uids) group.push_back(GetActionPointByUid(uid, true));
    }
    return groups;
}

// Narrows the caller's list in place and returns the answered rows that have to be put away. Rows
// of other interviews are dropped from the list without being returned.
Points InvestigationSceneSettings::FilterVisibleInterviewApByMaxCount(Points& interviewApList) const {
    Points& rows = interviewApList;
    // Counted with the rows of other interviews, so that a crowded board makes way even when they are set aside.
    const int visible = CalcVisibleInterviewAp(rows);
    if (visible == 0) return {};

    // The first open row decides whose interview is shown. With none open the assert fails and the
    // list is not narrowed.
    if (const auto open = std::ranges::find_if(rows, IsOpen); myassert(open != rows.end())) {
        const ActionPoint* const activeRow = *open;
        for (const Points& group : BuildInterviewApGroups()) {
            if (std::ranges::find(group, activeRow) != group.end()) continue;
            for (ActionPoint* stranger : group) std::erase(rows, stranger);
        }
    }

    Points toHide;
    if (visible <= kMaxRows) return toHide;
    // The body runs at least once: with 5 enabled rows, of which 3 belong to this interview, an
    // answered one among them still goes. Open rows are not taken, so more than four can remain.
    do {
        const auto answered = std::ranges::find_if(rows, IsAnswered);
        if (answered == rows.end()) break;
        toHide.push_back(*answered);
        rows.erase(answered);
    } while (CalcVisibleInterviewAp(rows) > kMaxRows);
    return toHide;
}

Points InvestigationSceneSettings::InterviewRows() const {
    Points rows = GetInterviewActionPoints();
    // Sorted by m_initialPosition and not by the present place, which the layout changes.
    std::ranges::stable_sort(rows, std::greater(), [](const ActionPoint* row) { return row->m_initialPosition.y; });
    return rows;
}

void InvestigationSceneSettings::SetIntervireEnabledApPositions(const Points& interviewApList, bool smooth) {
    if (!m_interviewBack) return;
    engine::Vec2 place{0, kFirstRowY};
    for (ActionPoint* row : interviewApList) {
        engine::Object& object = row->GetObject();
        // A row that had no room when the board was made comes back once a higher one is answered.
        object.SetParent(m_interviewBack, engine::Keep::Local);
        object.SetLocalScale(1);
        if (smooth) {
            engine::Tween(object).MoveLocalTo(place, kRowMoveTime);
        } else {
            object.SetLocalPosition(place);
        }
        row->SetBoxColliderForInterview();
        place.y -= kRowStep;
    }
    if (m_interviewBackHand) m_interviewBackHand->SetAsLastSibling();
}

void InvestigationSceneSettings::SetInterviewBackHandPosition(int enabledApCount) {
    // The table ends at five rows; with more, the hand keeps its place.
    if (!m_interviewBackHand || enabledApCount >= std::ssize(kHandY)) return;
    m_interviewBackHand->SetLocalPosition({kHandX, kHandY[enabledApCount]});
}

void InvestigationSceneSettings::CreateInterviewBackIfNeed() {
    if (m_interviewBack) return;
    Points rows = InterviewRows();
    for (ActionPoint* row : FilterVisibleInterviewApByMaxCount(rows)) {
        row->GetObject().SetActive(false);
        // Marks the row as already put away, so that FindRowHiddenJustNow does not take it for a
        // new one.
        row->m_wasDisabledAsMaxAvailableInInterview = true;
    }
    const int rowCount = CalcVisibleInterviewAp(rows);
    if (rowCount == 0) return;

    engine::Object& board = engine::Instantiate("Prefabs/interview_back", &Anchor());
    board.SetLocalPosition({0, 0});
    board.SetSiblingIndex(1);
    board.SetLocalRotation(kBoardTilt);
    board.SetLocalScale(kBoardScale);
    // Has to be set before the rows are placed, since SetIntervireEnabledApPositions does nothing
    // without a board.
    m_interviewBack = board;
    SetIntervireEnabledApPositions(rows, false);

    m_interviewBackHand = engine::Instantiate("Prefabs/interview_hand", &board);
    m_interviewBackHand->SetLocalRotation(kHandTilt);
    SetInterviewBackHandPosition(rowCount);
}

// Lays out the rows and sets the board at its resting place. After a dialog, a row that has just
// lost its room is shown leaving instead of vanishing at once.
void InvestigationSceneSettings::InitInterviewBackPosition(bool afterEndDialog) {
    if (!myassert(m_interviewBack)) return;
    m_interviewBackPositionInited = true;

    Points rows = InterviewRows();
    const Points toHide = FilterVisibleInterviewApByMaxCount(rows);
    // Rows that stay lose the mark, which also keeps a pending RetireRow from switching them off.
    for (ActionPoint* row : rows) row->m_wasDisabledAsMaxAvailableInInterview = false;
    if (ActionPoint* const leaving = afterEndDialog ? FindRowHiddenJustNow(toHide) : nullptr) {
        RetireRow(*leaving, rows);
    } else {
        SetIntervireEnabledApPositions(rows, false);
    }

    const int rowCount = CalcVisibleInterviewAp(rows);
    // Three rows or fewer lower the board by 170, four leave it at the anchor, and five or more
    // raise it by 170, each times the board's world scale.
    const float lift = kBoardLiftPerRow * static_cast<float>(std::clamp(rowCount - kMaxRows, -1, 1));
    m_interviewInitialPos = Anchor().WorldPosition() + engine::Vec2(0, m_interviewBack->WorldScale().y * lift);
    m_interviewBack->SetWorldPosition(m_interviewInitialPos);
    SetInterviewBackHandPosition(rowCount);
}

// Filtering can pick the same rows again on a later call, so the mark tells those put away earlier
// from the new one. At most one new row is expected at a time.
ActionPoint* InvestigationSceneSettings::FindRowHiddenJustNow(const Points& rowsToHide) {
    ActionPoint* leaving = nullptr;
    for (ActionPoint* row : rowsToHide) {
        row->GetObject().SetActive(false);
        if (row->m_wasDisabledAsMaxAvailableInInterview) continue;
        myassert(!leaving);
        row->m_wasDisabledAsMaxAvailableInInterview = true;
        leaving = row;
    }
    return leaving;
}

// The rows come by value, so adding the leaving one does not change the count by which the caller
// places the board and the hand.
void InvestigationSceneSettings::RetireRow(ActionPoint& row, Points remaining) {
    // It is shown once more at the top, so that the player sees it make way.
    row.GetObject().SetActive(true);
    remaining.insert(remaining.begin(), &row);
    SetIntervireEnabledApPositions(remaining, false);

    After(kRetireDelay, [this, leaving = engine::Ref<ActionPoint>(row)] {
        // Worked out anew, as the points may have changed during the delay.
        Points rows = InterviewRows();
        FilterVisibleInterviewApByMaxCount(rows);
        SetIntervireEnabledApPositions(rows, true);
        leaving->SetTrigger("hide");
        leaving->After(kRetireTime, [leaving] {
            if (leaving->m_wasDisabledAsMaxAvailableInInterview) leaving->GetObject().SetActive(false);
        });
    });
}

void InvestigationSceneSettings::ChangeInterviewBackPositionIfNeed(bool afterEndDialog) {
    if (m_interviewBack) InitInterviewBackPosition(afterEndDialog);
}

void InvestigationSceneSettings::HideInterviewBack(bool smooth) {
    if (!m_interviewBack) return;
    // A slide still under way would pull against this one.
    engine::CancelTweens(*m_interviewBack);
    // With a game height of 1000 and a scale of 1 the board goes to -500 - 800 = -1300.
    const float hiddenY =
        static_cast<float>(-Globals::gGameHeight / 2) - Globals::gNeedPersonsScale * kBoardHiddenDepth;
    if (smooth) {
        engine::Tween(*m_interviewBack)
            .MoveYTo(hiddenY, kBoardSlideTime)
            .Ease(engine::Ease::OutSine)
            .OwnedBy(*this)
            .OnComplete([this] { CheckIfNeedDeleteInterviewBack(); });
    } else {
        m_interviewBack->SetWorldPosition({m_interviewInitialPos.x, hiddenY});
        CheckIfNeedDeleteInterviewBack();
    }
}

void InvestigationSceneSettings::CheckIfNeedDeleteInterviewBack() {
    if (!m_interviewBack || IsHaveActiveNotCompiltedInterviewAP()) return;
    // The board stays where it is, out of sight: the answered points are its children.
    m_interviewBack = nullptr;
    m_interviewBackHand = nullptr;
    // With this cleared too, UpdateFromBoard will place the next board that
    // CreateInterviewBackIfNeed makes.
    m_interviewBackPositionInited = false;
}

void InvestigationSceneSettings::ShowInterviewBack(bool afterEndDialog) {
    ChangeInterviewBackPositionIfNeed(afterEndDialog);
    HideInterviewBack(false);
    // Hiding may just have let go of the board.
    if (!m_interviewBack) return;
    engine::Tween(*m_interviewBack).MoveYTo(m_interviewInitialPos.y, kBoardSlideTime).Ease(engine::Ease::InSine);
}

// Places a new board once, but not before ReatachPersonsToAfterBackLayer has run. It stays down
// while the action points are hidden.
void InvestigationSceneSettings::UpdateFromBoard() {
    if (!m_interviewBack || !m_personWasReatachedToBackLayer || m_interviewBackPositionInited) return;
    InitInterviewBackPosition(false);
    HideInterviewBack(false);
    if (!m_actionPointsHided) ShowInterviewBack(false);
}
