/*
 * Runs the prize wheel from the press to the paid prize, and the wait for the next free spin.
 * StartRotate draws the sector first and stores it in the profile; the wheel, the cat and the
 * lights then follow timers counted from the press, and RouletteEndRotate lifts the prize and pays
 * it. The profile's m_timToFreeSpinLeft decides whether a spin is free, what the button shows and
 * where the ad panel stands. Two flags, m_inSpinState and m_inChangeSpinTimeState, hold back
 * button presses and the regular refresh while a spin or an ad's countdown is running.
 */
#include "dialogs/roulette/RouletteDialog.h"

#include <fmt/core.h>

#include <cmath>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "core/text/Formatting.h"
#include "core/text/Language.h"
#include "core/util/Assert.h"
#include "core/util/BoosterBadge.h"
#include "core/util/SceneUtil.h"
#include "dialogs/level/LevelFlow.h"
#include "dialogs/roulette/RoulettePrizes.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "online/ads/AdvertisingManager.h"
#include "online/ads/ShowAdInDialogPanel.h"
#include "story/map/MapBoard.h"

ENGINE_COMPONENT(RouletteDialog);

using engine::Ease;
using engine::Tween;

namespace {

constexpr int kFreeSpinInText = 677;
constexpr int kFreeSpinReadyText = 678;
constexpr int kCatOrder = 2;
constexpr int kFramesBetweenRefreshes = 50;

constexpr float kPanelMoveTime = 0.8f;
constexpr float kPanelHiddenFactor = 1.3f;
// While the spin is free the ad panel is away, and the button and its line move down into the middle of the sheet.
constexpr float kSpinDropWhileFree = 150;

// The spin, from the press: the wheel draws back, runs and slows to a stop a little past the sector, and settles.
constexpr float kCatWatchAt = 0.5f;
constexpr float kWindUpTime = 0.35f;
constexpr float kWindUpAngle = -10;
constexpr float kRunTime = 4.25f;
constexpr int kWholeTurns = 5;
constexpr float kOvershoot = 4;
constexpr float kSettleTime = 0.4f;
constexpr float kCatCoolAt = 4.5f;
constexpr float kFlashesAt = 4.8f;
// Wind-up, run and settling take 0.35 + 4.25 + 0.4 = 5 s, so the prize lifts just as the wheel
// comes to rest. A change to any of those times has to be matched here.
constexpr float kPrizeLiftAt = 5;

constexpr float kFlashStep = 0.1f;
constexpr float kFlashOnTime = 0.2f;
constexpr float kAllFlashTime = 0.3f;
// Counted from the start of FlashLights, not from the press: the first falls 4.8 + 1.05 = 5.85 s
// into the spin.
constexpr std::array kAllFlashesAt{1.05f, 2.1f};

constexpr float kLiftGrow = 1.5f;
constexpr float kLiftGrowTime = 0.4f;
constexpr float kLiftDip = 50;
constexpr float kLiftDipTime = 0.3f;
constexpr float kLiftRise = 250;
constexpr float kLiftRiseAt = 0.7f;
constexpr float kLiftRiseTime = 1;
constexpr float kLiftShrinkAt = 1;
constexpr float kLiftShrinkTime = 0.7f;
// Must outlast the rise and the shrinking, which both end at 1.7 s, because the rise's completion
// pays the prize.
constexpr float kLiftLife = 5;

constexpr float kAdReductionTime = 2;

void SetFlash(engine::Object* flash, bool on) {
    if (flash) flash->SetActive(on);
}

}  // namespace

void RouletteDialog::Describe(engine::Fields<RouletteDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("closeButton", &RouletteDialog::m_closeButton)
        .Add("spinButton", &RouletteDialog::m_spinButton)
        .Add("spinFreeText", &RouletteDialog::m_spinFreeText)
        .Add("spinCoinsRoot", &RouletteDialog::m_spinCoinsRoot)
        .Add("spinCoinsText", &RouletteDialog::m_spinCoinsText)
        .Add("showAdDialogPanel", &RouletteDialog::m_showAdDialogPanel)
        .Add("cat", &RouletteDialog::m_cat)
        .Add("headerText", &RouletteDialog::m_headerText)
        .Add("circleRoot", &RouletteDialog::m_circleRoot)
        .Add("circleRootForRotate", &RouletteDialog::m_circleRootForRotate)
        .Add("flashes", &RouletteDialog::m_flashes)
        .Add("showAdRoot", &RouletteDialog::m_showAdRoot)
        .Add("timeLeftTex", &RouletteDialog::m_timeLeftTex)
        .Add("objectsToBlink", &RouletteDialog::m_objectsToBlink);
}

// Copies the prize table into members. The number of names then serves as the number of sectors,
// both for finding them in Init and for the draw in StartRotate.
RouletteDialog::RouletteDialog() : Dialog(DialogTypes::ROULETTE_DIALOG) {
    m_needShowHidePlayButtonAndActionPoints = true;
    for (const RoulettePrizes::Prize& prize : RoulettePrizes::kSectors) {
        m_prizesNames.emplace_back(prize.name);
        m_prizesCount.push_back(prize.count);
    }
}

void RouletteDialog::Init() {
    m_spinCoinsText->SetText(CommonFunctions::SeparateDigits(std::to_string(Globals::gSpinRouletteCost)));
    // The three rest positions are read before UpdateTimeToFreeSpinText is called below, as that
    // call may already move these objects.
    m_shoadRootInitialPosY = m_showAdRoot->WorldPosition().y;
    m_spinRestY = m_spinButton->LocalPosition().y;
    m_timeLeftRestY = m_timeLeftTex->GetObject().LocalPosition().y;
    LevelFlow::RaiseCat(*m_cat, kCatOrder);

    BindButtons({m_closeButton, m_spinButton, m_showAdDialogPanel->m_showAdButton});
    CommonFunctions::SetButtonBusterCount(
        m_showAdDialogPanel->m_boostersBack,
        "-" + CommonFunctions::ConvertTimeToStrForTextLabel(Globals::gSpinRouletteChangeTimeForAd, false));

    for (std::size_t i = 0; i < m_prizesNames.size(); ++i) {
        // Scene names count from 1 and the table from 0, so the prize at index 0 belongs to
        // prize_1.
        engine::Object* sector = m_circleRoot->Find(fmt::format("root/prizes/prize_{}", i + 1));
        if (!myassert(sector, "a sector of the wheel is missing")) continue;
        m_prizeIcons.emplace_back(sector->FindBelow("boosters_back"));
        auto* count = sector->FindBelow("count") ? sector->FindBelow("count")->Get<engine::Label>() : nullptr;
        // Stored even when the sector has no count label, so that this list stays as long as
        // m_prizeIcons.
        m_prizeCountsText.emplace_back(count);
        if (count) count->SetText(RoulettePrizes::Label(RoulettePrizes::kSectors[i]));
    }
    UpdateSpinButtonText();
    // Places everything at once, without a slide, when the dialog opens with a free spin waiting.
    UpdateTimeToFreeSpinText(true, 0);
    for (engine::Object* flash : m_flashes) SetFlash(flash, false);
}

void RouletteDialog::UpdateSpinButtonText() {
    const bool free = Profile().m_timToFreeSpinLeft <= 0;
    m_spinFreeText->SetActive(free);
    m_spinCoinsRoot->SetActive(!free);
}

// Writes the wait and moves the ad panel when the spin becomes free or stops being so. The delta
// is added for display only and leaves the profile as it is; AdWasShown uses it to show a time
// longer than the one already saved.
void RouletteDialog::UpdateTimeToFreeSpinText(bool oneFrame, double delta) {
    const double left = std::max(Profile().m_timToFreeSpinLeft + delta, 0.0);
    if (left > 0) {
        // Composed first and shaped as one line, so that a right-to-left language keeps its order.
        m_timeLeftTex->SetText(FixForDisplay(App().GetStoredText(kFreeSpinInText) + " " +
                                             CommonFunctions::ConvertTimeToStrForComposing(left, true)));
    } else {
        m_timeLeftTex->SetText(App().GetGameText(kFreeSpinReadyText));
    }

    // No ad is needed while the spin is free, so its panel steps out of the way.
    const bool hide = left <= 0;
    // The refresh comes here again and again, so the slide starts only when the state changes;
    // otherwise it would be restarted before it ended.
    if (hide == m_showAdHided) return;
    m_showAdHided = hide;
    float y = m_shoadRootInitialPosY;
    if (hide) {
        const MapBoard* map = App().m_mapBoard;
        // Without a map there is nothing to measure the hidden place from, so the panel stays
        // where it is and only the button and its line move.
        y = map ? kPanelHiddenFactor * map->m_afterBackDownDummy->WorldPosition().y : m_shoadRootInitialPosY;
    }
    // The panel may still be sliding the other way, and two moves must not pull at it together.
    engine::CancelTweens(*m_showAdRoot);
    const float drop = hide ? kSpinDropWhileFree : 0;
    const std::pair<engine::Object*, float> spinParts[] = {{m_spinButton, m_spinRestY},
                                                           {&m_timeLeftTex->GetObject(), m_timeLeftRestY}};
    if (oneFrame) {
        // Measured from the rest height and not from the present one, so repeated changes do not
        // add up.
        for (const auto& [part, restY] : spinParts) part->SetLocalY(restY - drop);
        return m_showAdRoot->SetWorldY(y);
    }
    Tween(*m_showAdRoot).MoveYTo(y, kPanelMoveTime).Ease(Ease::InOutSine).OwnedBy(*this);
    for (const auto& [part, restY] : spinParts) {
        Tween(*part).MoveLocalYTo(restY - drop, kPanelMoveTime).Ease(Ease::InOutSine).OwnedBy(*this);
    }
}

void RouletteDialog::Update() {
    if (m_onClose) return;
    Dialog::Update();
    UpdateBlinks();
    // During an ad's countdown the label shows passing values that the saved time would overwrite,
    // and during a spin the button keeps its look until the prize is paid.
    if (m_updateCnt % kFramesBetweenRefreshes == 0 && !m_inChangeSpinTimeState && !m_inSpinState) {
        UpdateSpinButtonText();
        UpdateTimeToFreeSpinText(false, 0);
    }
}

void RouletteDialog::UpdateBlinks() {
    m_shineTimer.Update(m_objectsToBlink);
}

void RouletteDialog::HandleButtonPress(engine::Object& gameObj) {
    // Holds for the close button too, so a press cannot close the dialog between the draw and the
    // payment.
    if (m_inSpinState || m_inChangeSpinTimeState) return;
    User& user = Profile();
    if (&gameObj == m_closeButton) {
        PlaySound("button_click");
        Close(0);
    } else if (&gameObj == m_spinButton) {
        PlaySound("button_click");
        // At exactly 0 the spin is free and no coins are touched. Otherwise the price is taken
        // before the wheel starts, and a player who is short of coins gets no spin.
        if (user.m_timToFreeSpinLeft > 0) {
            if (!user.IsHaveCoins(Globals::gSpinRouletteCost, true)) return;
            user.ChangeCoinsCount(-Globals::gSpinRouletteCost, "spin_roulette");
        }
        StartRotate();
    } else if (&gameObj == m_showAdDialogPanel->m_showAdButton) {
        AdvertisingManager& ads = *App().m_advertisingManager;
        if (!ads.IsRewardedAdReady()) return;
        PlaySound("button_click");
        ads.ShowRewardedAd(
            *this, [this] { AdWasShown(); }, "roulete_dialog");
    } else {
        myassert(false, "Not a button of the roulette");
    }
}

void RouletteDialog::StartRotate() {
    m_inSpinState = true;
    if (auto* animator = m_circleRoot->Get<engine::Animator>()) animator->SetTrigger("rotate");
    PlaySound("roulette");
    // The result is settled here, before anything moves. The animation is only steered towards it,
    // and the same number goes to the wheel, the profile flag and the payment.
    const int sector = engine::Random().Int(0, static_cast<int>(m_prizesNames.size()));
    m_lastSector = sector;
    // Paid when it lands, so that nothing gives the prize away before the wheel stops. Kept meanwhile, with the coins
    // for the spin, so that a game ended during the spin pays it at the next start.
    Profile().SetFlag(RoulettePrizes::kTurningSectorFlag, std::to_string(sector));

    After(kCatWatchAt, [this] { LevelFlow::TriggerCat(*m_cat, "watch"); });
    TurnWheel(sector);
    After(kCatCoolAt, [this] { LevelFlow::TriggerCat(*m_cat, "cool"); });
    After(kFlashesAt, [this] { FlashLights(); });
    After(kPrizeLiftAt, [this, sector] { RouletteEndRotate(sector); });
}

void RouletteDialog::TurnWheel(int sector) {
    engine::Object& wheel = *m_circleRootForRotate;
    // Whole turns are dropped so that the angle does not grow with each spin. A wheel left at 1872
    // degrees starts again from 72, which looks the same.
    const float start = std::fmod(wheel.LocalRotation(), 360.0f);
    wheel.SetLocalRotation(start);
    // From 72 degrees to sector 1 the stop is 36 + 360 + 5 * 360 = 2196. The wheel draws back to
    // 62, runs on to 2200 and settles at 2196.
    const float stop = RoulettePrizes::StopAngle(start, sector, kWholeTurns);
    Tween(wheel).RotateTo(start + kWindUpAngle, kWindUpTime).Ease(Ease::InOutSine).OwnedBy(*this);
    Tween(wheel)
        .RotateTo(stop + kOvershoot, kRunTime)
        .Ease(Ease::OutCubic)
        .Delay(kWindUpTime)
        .OwnedBy(*this)
        .OnComplete([this, stop] {
            // Started from the run's completion, so the way back cannot begin before the overshoot
            // is reached.
            Tween(*m_circleRootForRotate).RotateTo(stop, kSettleTime).Ease(Ease::InOutSine).OwnedBy(*this);
        });
}

void RouletteDialog::FlashLights() {
    for (std::size_t k = 0; k < m_flashes.size(); ++k) {
        engine::Object* flash = m_flashes[k];
        // Each light stays on for 0.2 s and the next one starts after 0.1 s, so neighbours
        // overlap: the light at index 3 is lit from 0.3 to 0.5 s.
        const float at = kFlashStep * static_cast<float>(k);
        After(at, [flash = engine::Ref<engine::Object>(flash)] { SetFlash(flash, true); });
        After(at + kFlashOnTime, [flash = engine::Ref<engine::Object>(flash)] { SetFlash(flash, false); });
    }
    for (const float at : kAllFlashesAt) {
        After(at, [this] {
            for (engine::Object* flash : m_flashes) SetFlash(flash, true);
        });
        After(at + kAllFlashTime, [this] {
            for (engine::Object* flash : m_flashes) SetFlash(flash, false);
        });
    }
}

// Lifts a copy of the sector's icon and pays when the copy has risen, 1.7 s after this call. Until
// then the turning sector stays in the profile.
void RouletteDialog::RouletteEndRotate(int sector) {
    PlaySound("roulette_win");
    if (!myassert(sector >= 0 && sector < static_cast<int>(m_prizeIcons.size()), "no such sector")) sector = 0;
    engine::Object* icon = sector < static_cast<int>(m_prizeIcons.size()) ? m_prizeIcons[sector].Get() : nullptr;
    // The payment comes first because it resets the wait to a full day. The two updates after it
    // read that wait to show the price again and bring the ad panel back.
    const auto finish = [this, sector] {
        RoulettePrizes::PaySpin(Profile(), sector);
        m_inSpinState = false;
        UpdateSpinButtonText();
        UpdateTimeToFreeSpinText(false, 0);
    };
    // With no picture to lift, the prize is still paid, and at once.
    if (!icon) return finish();

    engine::Object& lifted = icon->Clone(GetObject().Parent());
    lifted.SetWorldPosition(icon->WorldPosition());
    // The copy hangs under the dialog's parent, so the parent's scale is divided out: an icon of
    // world scale 0.5 under a parent of 2 gets 0.25 and looks the same size.
    lifted.SetLocalScale(icon->WorldScale() / GetObject().Parent()->WorldScale());
    lifted.SetWorldRotation(icon->WorldRotation());
    const engine::Vec2 scale = lifted.LocalScale();
    const float y = lifted.LocalPosition().y;

    Tween(lifted).ScaleTo(scale * kLiftGrow, kLiftGrowTime).Ease(Ease::InOutCirc);
    Tween(lifted).MoveLocalYTo(y - kLiftDip, kLiftDipTime).Delay(kLiftGrowTime);
    // Both moves count from the starting height y: down to y - 50 by 0.7 s, then up to y + 250 by
    // 1.7 s.
    Tween(lifted)
        .MoveLocalYTo(y + kLiftRise, kLiftRiseTime)
        .Ease(Ease::InOutCirc)
        .Delay(kLiftRiseAt)
        .OwnedBy(*this)
        .OnComplete(finish);
    Tween(lifted).ScaleTo(0, kLiftShrinkTime).Ease(Ease::InOutCirc).Delay(kLiftShrinkAt);
    Tween(lifted).Call(kLiftLife, [&lifted] { lifted.Destroy(); });
}

void RouletteDialog::AdWasShown() {
    // Kept at once; the label only counts down to it.
    User& user = Profile();
    const double before = user.m_timToFreeSpinLeft;
    // Never below zero. With 5000 s left and a cut of 7200 s, the wait becomes 0 and taken is
    // 5000, not 7200.
    user.m_timToFreeSpinLeft = std::max(before - Globals::gSpinRouletteChangeTimeForAd, 0.0);
    user.Save(true);
    const double taken = before - user.m_timToFreeSpinLeft;

    m_inChangeSpinTimeState = true;
    const auto show = [this, taken](float value) {
        // Value 0 shows the old time and value 1 the saved one. In the case of 5000 s taken down
        // to 0, the halfway point shows 2500.
        UpdateTimeToFreeSpinText(false, taken * (1 - static_cast<double>(value)));
    };
    Tween::For(*this).Value(0, 1, kAdReductionTime, show).OnComplete([this] {
        UpdateSpinButtonText();
        UpdateTimeToFreeSpinText(false, 0);
        m_inChangeSpinTimeState = false;
    });
}
