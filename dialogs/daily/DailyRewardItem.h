#pragma once

#include "core/ui/ButtonHost.h"
#include "dialogs/daily/DailyReward.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
}

class DailyRewardPanel;

/// One slot of the daily reward panel: a prize of the chain, with its watch-ad button while it can be claimed, or the
/// last slot that asks the player to come back tomorrow.
///
/// Fields: header, timeToUnlock, adAvalibleSpriteButton, adNotAvalibleSpriteButton, boostersBack, viewAdButton,
/// iconRoot.
class DailyRewardItem : public ButtonHost {
public:
    static void Describe(engine::Fields<DailyRewardItem>& fields);

    void OnCreate() override;
    void Update() override;
    bool IsInputIgnored() const override;
    void HandleButtonPress(engine::Object& gameObj) override;

    /// A slot without a prize and `lastItem` is the come-tomorrow slot.
    void Init(DailyReward::Prize rewardInfo, int id, bool lastItem);
    /// Empties the slot: no prize, no icon, not shown.
    void Clear();
    /// Fades in, or appears at once.
    void Show(bool needTween);
    void HideNow();
    void FadeOut(float time);
    /// Shines the watch-ad button of the prize that can be claimed now.
    void StartBlinkIfReadyToShowAd();
    /// Pays for a watched ad: the prize grows, its amount floats up, and on arrival it is credited.
    void GiveReward(const DailyReward::Prize& prize);

    bool HasPrize() const { return m_rewardInfo != nullptr; }
    bool IsLastItem() const { return m_lastItem; }
    bool IsShown() const { return m_isShown; }
    const DailyReward::Prize& Prize() const { return m_rewardInfo; }

    DailyRewardPanel* m_panel = nullptr;

private:
    bool IsActivePrize() const;
    /// Returns true when the button was shown or hidden.
    bool CheckNeedShowViewAdButton();
    void CheckAvalibleRewardAd();
    void SetUpIcon();
    static void Credit(const DailyRewardInfo& prize);

    engine::Ref<engine::Label> m_header;
    engine::Ref<engine::Label> m_timeToUnlock;
    engine::Ref<engine::Object> m_adAvalibleSpriteButton;
    engine::Ref<engine::Object> m_adNotAvalibleSpriteButton;
    engine::Ref<engine::Object> m_boostersBack;
    engine::Ref<engine::Object> m_viewAdButton;
    engine::Ref<engine::Object> m_iconRoot;

    engine::Tween m_fade;
    DailyReward::Prize m_rewardInfo;
    bool m_isRewardedAdReady = false;
    bool m_isShown = false;
    bool m_lastItem = false;
    int m_updateCnt = 49;
    int m_id = 0;
};
