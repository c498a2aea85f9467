#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

/// The slack rope between two tied cards: a chain of points with inertia and weight, held at a fixed distance from each
/// other, so that it sags, swings and trails after the cards.
///
/// Fields: ropeCircle1, ropeCircle2 (the knots at its ends).
class RopeBridge : public engine::Component {
public:
    static constexpr int segmentLength = 35;

    struct RopeSegment {
        engine::Vec2 posNow{0};
        /// One step ago.
        engine::Vec2 posOld{0};
    };

    static void Describe(engine::Fields<RopeBridge>& fields);

    void Init(engine::Object& point1, engine::Object& point2, float cardsLayerScale);
    void SetRopeAlpha(float alpha);
    void MoveRopeAlpha(float from, float to, float changeTime, float showDelay);
    /// Pulls the rope taut.
    void DecreaseRopeLength(bool smooth);

    void FixedUpdate() override;
    void LateUpdate() override;

    /// From the start anchor to the end anchor.
    std::array<RopeSegment, segmentLength> ropeSegments;
    /// Set while the cards fly, which is too fast for the fixed step alone.
    bool m_canSimulateOnLateUpdate = false;

private:
    bool IsTied() const { return m_inited && StartPoint && EndPoint; }
    void Simulate(float dt);
    void ApplyConstraint(engine::Vec2 start, engine::Vec2 end);
    /// It hangs still, and neither end has moved.
    bool IsAtRest() const;
    void DrawRope();

    engine::Ref<engine::Object> StartPoint;
    engine::Ref<engine::Object> EndPoint;
    engine::Ref<engine::Object> m_ropeCircle1;
    engine::Ref<engine::Object> m_ropeCircle2;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float ropeSegLen = 35;
    bool m_inited = false;
    /// Steps in a row in which no point has moved to speak of.
    int m_stillSteps = 0;
};
