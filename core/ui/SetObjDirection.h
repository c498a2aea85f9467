#pragma once

#include "engine/scene/Component.h"

/// Keeps its object's up axis pointed at a target.
///
/// Fields: target.
class SetObjDirection : public engine::Component {
public:
    static void Describe(engine::Fields<SetObjDirection>& fields);

    void Update() override;

    engine::Ref<engine::Object> m_target;
};
