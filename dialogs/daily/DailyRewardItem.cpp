/*
 * Shows one prize of the daily chain in a slot and lets the player claim it by watching an ad.
 * Init ties the slot to a prize, and Update keeps its countdown and button in step with the chain
 * that the app holds. A press leads through HandleButtonPress and the ad to GiveReward, which
 * pays, steps the chain and starts the animation; when that ends, the panel is told to move its
 * slots on. Visibility is a separate state, changed by Show, HideNow and FadeOut.
 */
#include "dialogs/daily/DailyRewardItem.h"

#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/dialog/Dialog.h"
#include "core/profile/User.h"
#include "core/text/Formatting.h"
#include "core/ui/MoveBlinkObj.h"
#include "core/util/Assert.h"
#include "core/util/BoosterBadge.h"
#include "dialogs/daily/DailyRewardPanel.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "online/ads/AdAvailableVisualizator.h"
#include "online/ads/AdvertisingManager.h"

ENGINE_COMPONENT(DailyRewardItem);

using engine::Ease;
using engine::Tween;

namespace {

constexpr int kNextRewardText = 502;
constexpr int kComeTomorrowText = 503;
constexpr int kMinutesText = 14;
constexpr int kPersianHeaderLine = 10;
constexpr int kFramesBetweenAdChecks = 20;

constexpr float kShowFadeTime = 0.3f;
constexpr float kGrowScale = 1.2f;
constexpr float kGrowTime = 0.2f;
constexpr float kFlyFadeTime = 0.1f;
constexpr float kFlyRise = 150;
constexpr float kFlyTime = 0.6f;

constexpr std::string_view kComeTomorrowIcon = "Prefabs/dailyReward/comeTomorrowIcon";
constexpr std::string_view kFlyCountReward = "Prefabs/dailyReward/flyCountReward";

// Apart from the two special names, the prize name is part of the path: "rocket" needs a template
// called booster_rocket.
std::string IconTemplate(std::string_view prizeName) {
    if (prizeName == "coin") return "Prefabs/booster_icons/booster_coins";
    if (prizeName == "unlimited") return "Prefabs/booster_icons/booster_heart";
    return "Prefabs/booster_icons/booster_" + std::string(prizeName);
}

std::string CountText(const DailyRewardInfo& prize) {
    if (prize.m_boosterName == "unlimited") return fmt::format("{} {}", prize.m_count, App().GetGameText(kMinutesText));
    return CommonFunctions::SeparateDigits(std::to_string(prize.m_count));
}

void SetAlpha(engine::Object& object, float alpha) {
    object.GetOrAdd<engine::CanvasGroup>().SetAlpha(alpha);
}

}  // namespace

void DailyRewardItem::Describe(engine::Fields<DailyRewardItem>& fields) {
    fields.Add("header", &DailyRewardItem::m_header)
        .Add("timeToUnlock", &DailyRewardItem::m_timeToUnlock)
        .Add("adAvalibleSpriteButton", &DailyRewardItem::m_adAvalibleSpriteButton)
        .Add("adNotAvalibleSpriteButton", &DailyRewardItem::m_adNotAvalibleSpriteButton)
        .Add("boostersBack", &DailyRewardItem::m_boostersBack)
        .Add("viewAdButton", &DailyRewardItem::m_viewAdButton)
        .Add("iconRoot", &DailyRewardItem::m_iconRoot);
}

void DailyRewardItem::OnCreate() {
    BindButton(m_viewAdButton);
}

// A slot inside a dialog also goes deaf whenever the dialog does; outside one, only its own state
// counts.
bool DailyRewardItem::IsInputIgnored() const {
    const Dialog* dialog = GetObject().GetInParents<Dialog>();
    return ButtonHost::IsInputIgnored() || (dialog && dialog->IsInputIgnored());
}

// Can be called again to reuse the slot for another prize. The prize may be null, as for the
// closing slot that only says to come back. Whether the slot is visible is not changed here.
void DailyRewardItem::Init(DailyReward::Prize rewardInfo, int id, bool lastItem) {
    m_rewardInfo = std::move(rewardInfo);
    m_id = id;
    m_lastItem = lastItem;

    // The last slot comes first in the choice, so it shows its own text whatever prize it was
    // given.
    if (m_lastItem) {
        m_header->GetObject().SetActive(true);
        m_header->SetText(App().GetGameText(kComeTomorrowText));
    } else if (IsActivePrize()) {
        m_header->GetObject().SetActive(false);
    } else {
        m_header->GetObject().SetActive(true);
        m_header->SetText(App().GetMultilineText(kNextRewardText, kPersianHeaderLine));
    }
    m_timeToUnlock->GetObject().SetActive(false);
    SetUpIcon();
    // Starts from hidden, so that the check below alone decides whether the button comes on.
    m_viewAdButton->SetActive(false);
    CheckNeedShowViewAdButton();
    CheckAvalibleRewardAd();
}

void DailyRewardItem::SetUpIcon() {
    // The old icon has to be gone at once, since the new one is put under the same root within
    // this call.
    m_iconRoot->DestroyChildrenNow();
    if (!m_rewardInfo) {
        CommonFunctions::HideCheckerCountCostToButtonBuster(m_boostersBack);
        if (m_lastItem) engine::Instantiate(kComeTomorrowIcon, m_iconRoot);
        return;
    }
    CommonFunctions::SetBoosterCheckerEnabledDisabledState(m_boostersBack, false);
    CommonFunctions::SetButtonBusterCount(m_boostersBack, CountText(*m_rewardInfo));
    engine::Object& icon = engine::Instantiate(IconTemplate(m_rewardInfo->m_boosterName), m_iconRoot);
    if (m_rewardInfo->m_boosterName == "unlimited") {
        if (engine::Object* unlimited = icon.FindBelow("unlim")) unlimited->SetActive(true);
    }
    // The badge shows the amount.
    if (auto labels = icon.GetAllBelow<engine::Label>(); !labels.empty()) labels.front()->GetObject().DestroyNow();
}

// Lets go of the prize but stops no claim: a flight under way holds its own pointer, and on
// landing it finds that the slot has moved on.
void DailyRewardItem::Clear() {
    m_rewardInfo = nullptr;
    m_isShown = m_lastItem = false;
    m_id = 0;
    m_iconRoot->DestroyChildrenNow();
    m_viewAdButton->SetActive(false);
    m_timeToUnlock->GetObject().SetActive(false);
}

// Repeated calls do nothing while the slot is shown, so a running fade is not restarted.
void DailyRewardItem::Show(bool needTween) {
    if (m_isShown) return;
    m_isShown = true;
    GetObject().SetActive(true);
    // Only the fade: the slot may be on its way to another place meanwhile.
    m_fade.Cancel();
    if (!needTween) return SetAlpha(GetObject(), 1);
    m_fade = Tween(GetObject()).FadeTo(1, kShowFadeTime);
}

void DailyRewardItem::HideNow() {
    m_isShown = false;
    // A fade still running would go on changing the alpha after it is set to 0.
    m_fade.Cancel();
    SetAlpha(GetObject(), 0);
}

void DailyRewardItem::FadeOut(float time) {
    // Cleared before the fade is over, so a press on the fading slot is already refused.
    m_isShown = false;
    m_fade.Cancel();
    m_fade = Tween(GetObject()).FadeTo(0, time);
}

// Compares pointers, not contents. A slot without a prize is never active, not even when the chain
// is done and has no active prize either.
bool DailyRewardItem::IsActivePrize() const {
    return m_rewardInfo && m_rewardInfo == App().DailyReward().ActivePrize();
}

// Returns true only when the button has just appeared or vanished, which tells Update to refresh
// its ad look.
bool DailyRewardItem::CheckNeedShowViewAdButton() {
    const bool show =
        IsActivePrize() && App().DailyReward().TimeToUnlockActivItem() <= 0 && !m_rewardInfo->m_inGiveRewardProccess;
    if (m_viewAdButton->IsActive() == show) return false;
    m_viewAdButton->SetActive(show);
    return true;
}

void DailyRewardItem::CheckAvalibleRewardAd() {
    // Remembered so that Update can notice a change and the shine can go by what the button shows.
    m_isRewardedAdReady = App().m_advertisingManager->IsRewardedAdReady();
    m_adAvalibleSpriteButton->SetActive(m_isRewardedAdReady);
    m_adNotAvalibleSpriteButton->SetActive(!m_isRewardedAdReady);
}

void DailyRewardItem::Update() {
    ++m_updateCnt;
    UpdateDelayedButtonPress();
    // The active slot shows either the time left or the button. The time replaces the header,
    // which Update does not bring back; Init sets it anew.
    if (IsActivePrize() && !m_rewardInfo->m_inGiveRewardProccess) {
        const double toUnlock = App().DailyReward().TimeToUnlockActivItem();
        if (toUnlock > 0) {
            m_timeToUnlock->GetObject().SetActive(true);
            m_header->GetObject().SetActive(false);
            // Fractions are cut off, so 59.9 seconds are shown as 59.
            m_timeToUnlock->SetText(CommonFunctions::GetTimeStr(static_cast<int>(toUnlock)));
        } else {
            m_timeToUnlock->GetObject().SetActive(false);
        }
        if (CheckNeedShowViewAdButton()) CheckAvalibleRewardAd();
    } else {
        m_timeToUnlock->GetObject().SetActive(false);
    }
    // The ad state is compared on every twentieth update only, so the look may lag behind by that
    // much.
    if (m_updateCnt % kFramesBetweenAdChecks == 0 &&
        App().m_advertisingManager->IsRewardedAdReady() != m_isRewardedAdReady) {
        CheckAvalibleRewardAd();
    }
}

void DailyRewardItem::StartBlinkIfReadyToShowAd() {
    if (!IsActivePrize() || App().DailyReward().TimeToUnlockActivItem() > 0 || !m_isRewardedAdReady) return;
    auto* shine = m_viewAdButton->Get<MoveBlinkObj>();
    if (myassert(shine, "the watch-ad button cannot shine")) shine->StartBlink();
}

void DailyRewardItem::HandleButtonPress(engine::Object& gameObj) {
    // The ad manager is asked directly here, because the remembered state may be some updates old.
    AdvertisingManager& ads = *App().m_advertisingManager;
    // A claim that is under way has its button gone, yet a press may already be waiting.
    if (&gameObj != m_viewAdButton || !m_isShown || !IsActivePrize() || m_rewardInfo->m_inGiveRewardProccess ||
        !ads.IsRewardedAdReady()) {
        return;
    }
    PlaySound("button_click");
    auto* look = m_viewAdButton->Get<AdAvailableVisualizator>();
    // Holds the button's look still during the ad; the second callback below lets it update again.
    if (myassert(look, "the watch-ad button has no look for a missing ad")) look->m_needUpdateVisual = false;
    ads.ShowRewardedAd(
        *this, [this, prize = m_rewardInfo] { GiveReward(prize); }, "daily_reward_item",
        [this](bool) {
            if (auto* visual = m_viewAdButton->Get<AdAvailableVisualizator>()) visual->m_needUpdateVisual = true;
        });
}

void DailyRewardItem::GiveReward(const DailyReward::Prize& prize) {
    // The flag sits on the shared prize, so it also stops a second payment through another slot
    // that shows it.
    if (!prize || prize->m_inGiveRewardProccess) return;
    // Paid and saved with the step of the chain before anything moves, so that quitting now loses nothing.
    Credit(*prize);
    // The result is ignored on purpose: if the chain was replaced during the ad, the player keeps
    // the reward and the new chain stays at its start.
    App().DailyReward().IncActiveItem(prize);
    prize->m_inGiveRewardProccess = true;
    m_viewAdButton->SetActive(false);

    engine::Object& icon = *m_iconRoot;
    // The scale is kept from before the pulse, so the icon grows to 1.2 times its size and then
    // returns to exactly where it began.
    const engine::Vec2 scale = icon.LocalScale();
    Tween(icon).ScaleTo(scale * kGrowScale, kGrowTime).Ease(Ease::InCubic).OnComplete([&icon, scale] {
        Tween(icon).ScaleTo(scale, kGrowTime).Ease(Ease::OutCubic);
    });

    // Placed beside the icon root and not in it, so emptying the root for a new icon leaves the
    // flying count alone. Sharing a parent also lets it take over the icon's local position.
    engine::Object& fly = engine::Instantiate(kFlyCountReward, m_iconRoot->Parent());
    fly.SetLocalPosition(icon.LocalPosition());
    if (auto labels = fly.GetAllBelow<engine::Label>(); !labels.empty()) {
        labels.front()->SetText("+" + CountText(*prize));
    }
    SetAlpha(fly, 0);
    Tween(fly).FadeTo(1, kFlyFadeTime);
    Tween(fly)
        .MoveLocalYTo(fly.LocalPosition().y + kFlyRise, kFlyTime)
        .Ease(Ease::OutSine)
        .OwnedBy(*this)
        .OnComplete([this, prize, &fly] {
            // The prize is released first. The panel is told only if the slot still shows this
            // prize; otherwise the slot has been reused or cleared, and moving it would shift the
            // wrong one.
            prize->m_inGiveRewardProccess = false;
            if (m_panel && m_rewardInfo == prize) m_panel->MoveFirstItemsToEndList(*this);
            Tween(fly).FadeTo(0, kFlyFadeTime).OnComplete([&fly] { fly.Destroy(); });
        });
}

// Any name other than the two special ones is taken as a booster's. Minutes become seconds, so a
// count of 15 adds 900.
void DailyRewardItem::Credit(const DailyRewardInfo& prize) {
    User& user = Profile();
    constexpr double kSecondsPerMinute = 60;
    if (prize.m_boosterName == "coin") {
        user.ChangeCoinsCount(prize.m_count, "daily_reward");
    } else if (prize.m_boosterName == "unlimited") {
        user.AddUnlimitedHeartsSeconds(prize.m_count * kSecondsPerMinute);
    } else {
        user.ChangeBoosterCount(prize.m_boosterName, prize.m_count);
    }
}
