#pragma once

#include "engine/scene/Component.h"

/// The panel that offers one more deck card for an ad, until the first move of a level.
///
/// Fields: showAdButton, cardIcon.
class ShowAdAdditionalCard : public engine::Component {
public:
    static void Describe(engine::Fields<ShowAdAdditionalCard>& fields);

    engine::Ref<engine::Object> m_showAdButton;
    engine::Ref<engine::Object> m_cardIcon;
    /// The panel is on the screen.
    bool m_inShowState = false;
};
