#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Gives a watch-ad button one look while an ad is ready, and another while none is.
///
/// Fields: adAvailableObj, adUnavailableObj, placementName (a note for the template's reader).
class AdAvailableVisualizator : public engine::Component {
public:
    enum class AdAvailableState { NOT_INITED, AVAILABLE, NOT_AVAILABLE };

    static void Describe(engine::Fields<AdAvailableVisualizator>& fields);

    void OnCreate() override;
    void Update() override;

    AdAvailableState m_adAvailbleState = AdAvailableState::NOT_INITED;
    /// Off, the look stays as it is.
    bool m_needUpdateVisual = true;

private:
    void UpdateVisual();

    engine::Ref<engine::Object> m_adAvailableObj;
    engine::Ref<engine::Object> m_adUnavailableObj;
    std::string m_placementName;
    int m_updateCnt = 0;
};
