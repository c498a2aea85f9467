#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Scrollbar;
}

/// Keeps the handle of the scrollbar on its object at one size, however long the content is.
///
/// Fields: needSize (a share of the track).
class FixScrollbar : public engine::Component {
public:
    static void Describe(engine::Fields<FixScrollbar>& fields);

    void OnCreate() override;
    void LateUpdate() override;

private:
    float _needSize = 0.5f;
    engine::Ref<engine::Scrollbar> _scrollbar;
};
