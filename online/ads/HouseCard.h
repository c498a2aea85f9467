#pragma once

#include "engine/scene/Object.h"
#include "platform/AdSdk.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// The poster that stands in for an ad. It lies over everything, keeps all input to itself and counts down. A rewarded
/// one can be closed early, for no reward; an interstitial has to be waited out.
class HouseCard : public engine::Component {
public:
    static constexpr float kRewardedSeconds = 5;
    static constexpr float kInterstitialSeconds = 3;

    static void Describe(engine::Fields<HouseCard>& fields);

    void Open(platform::AdKind kind, platform::AdSdk::ShowCallbacks callbacks);
    void Update() override;

private:
    void ShowCountdown();
    void Close();

    engine::Ref<engine::Button> m_close;
    engine::Ref<engine::Label> m_seconds;
    engine::Ref<engine::Label> m_hint;

    platform::AdSdk::ShowCallbacks m_callbacks;
    bool m_isRewarded = false;
    float m_secondsLeft = 0;
};
