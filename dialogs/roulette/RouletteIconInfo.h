#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// The map's icon of the prize wheel, with the time to the free spin.
///
/// Fields: timeLeftText.
class RouletteIconInfo : public engine::Component {
public:
    static void Describe(engine::Fields<RouletteIconInfo>& fields);

    engine::Ref<engine::Label> m_timeLeftText;
};
