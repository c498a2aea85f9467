#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// The bar on the cat's HUD that fills with purchases toward the next gift.
///
/// Fields: progressObj.
class TamagochiProgressInfo : public engine::Component {
public:
    static void Describe(engine::Fields<TamagochiProgressInfo>& fields);

    void UpdateProgress(float progress, bool smooth) { SetProgressBarProgress(progress, smooth); }
    /// From 0 to 1; anything else is reported and taken to the nearer end.
    void SetProgressBarProgress(float progress, bool smooth);

private:
    engine::Ref<engine::Object> m_progressObj;
    engine::Tween m_porgressSizeTween;
};
