#pragma once

#include "engine/scene/Component.h"

/// A dialog's offer of a prize for watching an ad.
///
/// Its fields are the scene objects below.
class ShowAdInDialogPanel : public engine::Component {
public:
    static void Describe(engine::Fields<ShowAdInDialogPanel>& fields);

    void OnCreate() override;
    /// Writes "+amount" on the prize's badge.
    void SetPrizeAmount(int amount);
    /// The panel trails its dialog, in from the left and out to the right. `delay` is the dialog's own.
    void SlideIn(float delay);
    void SlideOut(float delay);

    engine::Ref<engine::Object> m_showAdButton;
    engine::Ref<engine::Object> m_boostersBack;
    engine::Ref<engine::Object> m_prizeIcon;
    engine::Ref<engine::Object> m_backCostObj;
    engine::Ref<engine::Object> m_backCountObj;
};
