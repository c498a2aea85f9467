/*
 * Simulates a rope as a chain of points whose speed is implied by their last two positions, and
 * draws it as a line between two anchors. Init lays out the chain, FixedUpdate steps it until it
 * rests, and LateUpdate puts the knots on the anchors and redraws, with an extra step first if a
 * knot trails too far. Both updates do nothing before Init has run or while an anchor is gone.
 * Simulate counts the still steps that let FixedUpdate skip work, and a change of length clears
 * that count to wake the rope.
 */
#include "table/lockers/RopeBridge.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "table/tester/LevelTesterInfo.h"

using engine::FrameClock;
using engine::Object;
using engine::Vec2;

ENGINE_COMPONENT(RopeBridge);

namespace {

constexpr float lineWidth = 15;
constexpr float kSlack = 1.1f;
constexpr float kGravity = 100;
/// The share of its speed that a point keeps from step to step. Without any drag the rope would never hang still.
constexpr float kSpeedKept = 0.98f;
constexpr int kConstraintPasses = 50;
constexpr float kNoDistance = 1e-5f;
/// How far a knot may trail behind its anchor before the late pass catches up.
constexpr float kMaxKnotLag = 10;
constexpr float kTautShare = 0.1f;
constexpr float kTightenTime = 0.2f;
/// A swing stands still for a moment at each end, so rest takes several steps to tell.
constexpr int kStepsToRest = 25;
constexpr float kStillDistance = 0.02f;

bool IsFurtherThan(Vec2 a, Vec2 b, float distance) {
    return glm::dot(a - b, a - b) > distance * distance;
}

bool Lags(const Object* knot, const Object& anchor) {
    return knot && IsFurtherThan(knot->WorldPosition(), anchor.WorldPosition(), kMaxKnotLag);
}

}  // namespace

void RopeBridge::Describe(engine::Fields<RopeBridge>& fields) {
    fields.Add("ropeCircle1", &RopeBridge::m_ropeCircle1).Add("ropeCircle2", &RopeBridge::m_ropeCircle2);
}

void RopeBridge::Init(Object& point1, Object& point2, float cardsLayerScale) {
    m_inited = true;
    lineRenderer = GetObject().GetOrAdd<engine::LineRenderer>();
    lineRenderer->SetWidth(lineWidth);
    StartPoint = point1;
    EndPoint = point2;

    Vec2 position = point1.WorldPosition();
    // At a distance of 350 and a scale of 1 this gives 350 * 1.1 / 35 = 11. The 35 points have 34
    // gaps, so the rope is 374 long, about 7% more than the distance.
    ropeSegLen = glm::distance(position, point2.WorldPosition()) * cardsLayerScale * kSlack / segmentLength;
    for (RopeSegment& segment : ropeSegments) {
        // Equal positions mean no starting speed. The chain first hangs straight down from the
        // start, and the constraints then pull its tail to the other anchor.
        segment = {position, position};
        position.y -= ropeSegLen;
    }
    // FixedUpdate skips the rope under the tester, so this step is what brings it to its anchors.
    if (Globals::gLevelTesterInfo.m_active) Simulate(FrameClock::kFixedStep);
}

void RopeBridge::FixedUpdate() {
    if (IsTied() && !Globals::gLevelTesterInfo.m_active && !IsAtRest()) Simulate(FrameClock::kFixedStep);
}

void RopeBridge::LateUpdate() {
    if (!IsTied()) return;
    // The knots still stand where the last frame left them, so this must be tested before they are
    // moved below.
    if (m_canSimulateOnLateUpdate && (Lags(m_ropeCircle1, *StartPoint) || Lags(m_ropeCircle2, *EndPoint))) {
        Simulate(engine::Time().Delta());
    }
    if (m_ropeCircle1) m_ropeCircle1->SetWorldPosition(StartPoint->WorldPosition());
    if (m_ropeCircle2) m_ropeCircle2->SetWorldPosition(EndPoint->WorldPosition());
    DrawRope();
}

bool RopeBridge::IsAtRest() const {
    return m_stillSteps >= kStepsToRest &&
           !IsFurtherThan(ropeSegments.front().posNow, StartPoint->WorldPosition(), kStillDistance) &&
           !IsFurtherThan(ropeSegments.back().posNow, EndPoint->WorldPosition(), kStillDistance);
}

void RopeBridge::Simulate(float dt) {
    for (RopeSegment& segment : ropeSegments) {
        const Vec2 velocity = (segment.posNow - segment.posOld) * kSpeedKept;
        segment.posOld = segment.posNow;
        segment.posNow += velocity - Vec2(0, kGravity * dt);
    }
    const Vec2 start = StartPoint->WorldPosition();
    const Vec2 end = EndPoint->WorldPosition();
    for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint(start, end);
    // The last pass may have pulled the end point off its anchor again. The start needs no such
    // repair, since no pass moves it.
    ropeSegments.back().posNow = end;

    const bool moved = std::ranges::any_of(ropeSegments, [](const RopeSegment& segment) {
        return IsFurtherThan(segment.posNow, segment.posOld, kStillDistance);
    });
    m_stillSteps = moved ? 0 : m_stillSteps + 1;
}

void RopeBridge::ApplyConstraint(Vec2 start, Vec2 end) {
    ropeSegments.front().posNow = start;
    ropeSegments.back().posNow = end;
    for (std::size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
        Vec2& first = ropeSegments[i].posNow;
        Vec2& second = ropeSegments[i + 1].posNow;
        const Vec2 gap = first - second;
        const float distance = glm::length(gap);
        if (distance < kNoDistance) continue;

        // With a length of 10 and points 15 apart, the change is a third of the gap, 5, and each
        // point moves 2.5 inwards. Points that are too close get a negative share and are pushed
        // apart.
        const Vec2 change = gap * (1 - ropeSegLen / distance);
        // The first point is pinned to its anchor, so its neighbour makes the whole correction.
        if (i == 0) {
            second += change;
        } else {
            first -= change * 0.5f;
            second += change * 0.5f;
        }
    }
}

void RopeBridge::DrawRope() {
    std::vector<Vec2> points(ropeSegments.size());
    std::ranges::transform(ropeSegments, points.begin(), &RopeSegment::posNow);
    // The anchors may have moved since the last step, and the line must not come off its knots.
    points.front() = StartPoint->WorldPosition();
    points.back() = EndPoint->WorldPosition();
    lineRenderer->SetPoints(std::move(points));
}

void RopeBridge::SetRopeAlpha(float alpha) {
    for (auto* graphic : GetObject().GetAllBelow<engine::Graphic>()) graphic->SetAlpha(alpha);
}

void RopeBridge::MoveRopeAlpha(float from, float to, float changeTime, float showDelay) {
    const auto apply = [this](float alpha) { SetRopeAlpha(alpha); };
    engine::Tween::For(*this).Value(from, to, changeTime, apply).Delay(showDelay);
}

void RopeBridge::DecreaseRopeLength(bool smooth) {
    const auto setLength = [this](float length) {
        ropeSegLen = length;
        // A rope at rest is not stepped, so without this it would keep its old shape at the new
        // length.
        m_stillSteps = 0;
    };
    if (smooth) {
        engine::Tween::For(*this).Value(ropeSegLen, ropeSegLen * kTautShare, kTightenTime, setLength);
    } else {
        // The cap keeps a frame of more than a second from lengthening the rope.
        setLength(ropeSegLen * std::min(engine::Time().Delta(), 1.0f));
    }
}
