#pragma once

#include "engine/scene/Component.h"

/// Turns a flying object, with a little lag, so that it points the way it goes.
///
/// Fields: baseDir (where its picture points when it is not turned).
class RotateByMoveDirection : public engine::Component {
public:
    static void Describe(engine::Fields<RotateByMoveDirection>& fields);

    void OnCreate() override;
    void Update() override;

    engine::Vec2 baseDir{0, 1};

private:
    engine::Vec2 m_prevFramePos{0};
};
