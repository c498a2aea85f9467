/*
 * Runs the card from opening to fade-out and reports each stage through the callbacks it was
 * given. Opening takes over the input and starts the countdown, which the update carries on. At
 * zero the card can be closed and a rewarded one reports its reward. Closing fades the card,
 * destroys its object and reports the close last.
 */
#include "online/ads/HouseCard.h"

#include <cmath>

#include "core/app/GameApp.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"

ENGINE_COMPONENT(HouseCard);

namespace {

constexpr float kFadeTime = 0.2f;

constexpr int kWaitForRewardText = 834;
constexpr int kRewardEarnedText = 835;
constexpr int kWaitText = 836;
constexpr int kGoOnText = 837;

}  // namespace

void HouseCard::Describe(engine::Fields<HouseCard>& fields) {
    fields.Add("close", &HouseCard::m_close).Add("seconds", &HouseCard::m_seconds).Add("hint", &HouseCard::m_hint);
}

void HouseCard::Open(platform::AdKind kind, platform::AdSdk::ShowCallbacks callbacks) {
    m_callbacks = std::move(callbacks);
    m_isRewarded = kind == platform::AdKind::Rewarded;
    m_secondsLeft = m_isRewarded ? kRewardedSeconds : kInterstitialSeconds;

    engine::Scene().KeepAcrossLoads(GetObject());
    engine::Input().BlockFor(*this);
    engine::Ui().Select(nullptr);

    m_close->GetObject().SetActive(m_isRewarded);
    // A handler is added at each call, so a card is meant to be opened once.
    m_close->OnClick().Add(*this, [this] { Close(); });
    m_hint->SetText(App().GetGameText(m_isRewarded ? kWaitForRewardText : kWaitText));
    ShowCountdown();
    m_callbacks.opened();
}

void HouseCard::Update() {
    // Keeps the block at the end of the countdown from running a second time.
    if (m_secondsLeft <= 0) return;
    // Real seconds, whatever speed the game runs at.
    m_secondsLeft -= std::min(engine::Time().UnscaledDelta(), engine::FrameClock::kMaxDelta);
    if (m_secondsLeft > 0) return ShowCountdown();

    m_close->GetObject().SetActive(true);
    m_hint->SetText(App().GetGameText(m_isRewarded ? kRewardEarnedText : kGoOnText));
    GetObject().Get<engine::Animator>()->SetTrigger("done");
    // Closing a rewarded card early skips this, so its close arrives with no reward before it.
    if (m_isRewarded) m_callbacks.rewarded();
}

void HouseCard::ShowCountdown() {
    // Rounded up, so 4.2 seconds left reads 5 and the label does not reach 0 while time remains.
    m_seconds->SetText(std::to_string(static_cast<int>(std::ceil(m_secondsLeft))));
}

void HouseCard::Close() {
    SetEnabled(false);  // The countdown must not run out during the fade.
    // A second click during the fade would start another one and report the close twice.
    m_close->SetInteractable(false);
    engine::Tween(GetObject()).FadeTo(0, kFadeTime).OwnedBy(*this).OnComplete([this] {
        GetObject().Destroy();
        m_callbacks.closed();
    });
}
