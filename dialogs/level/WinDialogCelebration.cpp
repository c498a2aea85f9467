/*
 * Plays the celebration of a win and the fireworks after it. `AllCardsEndFlyToCoin` starts the
 * header, coin, star and buttons side by side, and `FinishAnimation` marks the end, which lets the
 * dialog's `Update` launch fireworks and accept a closing tap. An earlier tap goes to `SpeedUp`,
 * which raises the time scale of the whole engine, and `FinishAnimation` has to bring it back to
 * 1. The two share a flag and a tween so that their glides do not overlap.
 */
#include <array>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/ui/ArcHeader.h"
#include "core/ui/MoveBlinkObj.h"
#include "core/util/Assert.h"
#include "core/util/Particles.h"
#include "dialogs/level/LevelFlow.h"
#include "dialogs/level/WinDialog.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"
#include "online/ads/ShowAdInDialogPanel.h"

using engine::Ease;
using engine::Object;
using engine::Random;
using engine::Tween;
using engine::Vec2;

namespace {

constexpr int kHeaderText = 22;
constexpr float kHeaderHeight = 370;

constexpr float kCelebrationTime = 1;
constexpr float kCoinSettleTime = 0.8f;
constexpr float kCoinLabelShift = 90;
constexpr float kStarDelay = 0.4f;
constexpr float kStarGrowTime = 0.6f;
constexpr float kButtonsRiseTime = 0.6f;

constexpr float kFastTimeScale = 3;
constexpr float kSpeedUpTime = 0.6f;
constexpr float kSlowDownTime = 0.2f;

constexpr std::array kFireworkPlaces{Vec2(-465, 70), Vec2(465, 70), Vec2(240, 180)};
constexpr float kFireworkScatter = 100;
constexpr float kFireworkMaxStep = 0.5f;
constexpr float kFireworkLifeTime = 10;
constexpr float kShortestFireworksPause = 2;
constexpr float kLongestFireworksPause = 3;

// Starts from the current scale, so a glide that takes over from a cancelled one goes on without a
// jump.
Tween GlideTimeScale(const engine::Tracked& owner, float to, float time) {
    return Tween::For(owner).Value(engine::Time().Scale(), to, time,
                                   [](float scale) { engine::Time().SetScale(scale); });
}

std::string_view PickFirework() {
    // Splits the roll into near thirds: 32 gives the first kind, 33 to 65 blue, and 66 upwards
    // green.
    const int roll = Random().Int(0, 100);
    if (roll <= 32) return "prefabs/particles/fireworks";
    return roll < 66 ? "prefabs/particles/fireworks_blue" : "prefabs/particles/fireworks_green";
}

}  // namespace

void WinDialog::AllCardsEndFlyToCoin() {
    PlaySound("win_dialog");
    ShowHeader();
    SettleCoin();
    ShowStar();
    RaiseButtons();
    // The star is the last to settle, at 0.4 + 0.6 = 1 s, just when this fires.
    After(kCelebrationTime, [this] { FinishAnimation(); });
}

void WinDialog::ShowHeader() {
    // Kept so that `Close` can move the header out.
    m_headerTextObj =
        &ShowArcHeader(kHeaderText, GetObject(), kHeaderHeight, m_showAdPanel->GetObject().WorldPosition());
}

void WinDialog::SettleCoin() {
    CommonFunctions::StopAllParticleSystems(m_coinIcon, 0, false);
    Object& label = m_textLabelCoinsCount->GetObject();
    Tween(*m_coinIcon).MoveLocalTo(m_coinIconEndPos->LocalPosition(), kCoinSettleTime).Ease(Ease::InOutSine);
    Tween(*m_coinIconImage).ScaleTo(1, kCoinSettleTime).Ease(Ease::InOutSine);
    Tween(label).ScaleTo(1, kCoinSettleTime).Ease(Ease::InOutSine);
    // The shift is relative to the label's present place, so a second call would move it 180 in
    // all.
    Tween(label).MoveLocalXTo(label.LocalPosition().x - kCoinLabelShift, kCoinSettleTime).Ease(Ease::InOutSine);
}

void WinDialog::ShowStar() {
    for (Object* part : {m_starBackdrop, m_star}) {
        part->SetActive(true);
        // Both parts were hidden in `Init`, and start from nothing so that they grow into view.
        part->SetLocalScale(0);
        Tween(*part).ScaleTo(1, kStarGrowTime).Ease(Ease::OutBack).Delay(kStarDelay);
    }
}

void WinDialog::RaiseButtons() {
    Tween(*m_tapToContinueObj).MoveYTo(m_tapToContinueInitialPosY, kButtonsRiseTime).Ease(Ease::InOutSine);
    // The tween moves the panel, but its callback uses the dialog, hence the dialog as owner. The
    // button glints only once it has arrived.
    Tween(m_showAdPanel->GetObject())
        .MoveYTo(m_continueButtonInitialPosY, kButtonsRiseTime)
        .Ease(Ease::InOutSine)
        .OwnedBy(*this)
        .OnComplete([this] {
            auto* shine = m_showAdPanel->m_showAdButton->Get<MoveBlinkObj>();
            if (myassert(shine)) shine->StartBlink();
        });
}

void WinDialog::SpeedUp() {
    // Only the first tap starts the glide. The flag stays set afterwards, and tells
    // `FinishAnimation` that there is a speed to undo.
    if (std::exchange(m_timeScaleWasAccelerated, true)) return;
    m_timeAccelerateTween = GlideTimeScale(*this, kFastTimeScale, kSpeedUpTime);
}

void WinDialog::FinishAnimation() {
    m_animWasFinished = true;
    LevelFlow::TriggerCat(*m_cat, "hand_up");
    if (!m_timeScaleWasAccelerated) return;
    // The glide to 3 lasts 0.6 s and may still be running; left alive, it would keep writing its
    // own scale against the slowdown.
    m_timeAccelerateTween.Cancel();
    GlideTimeScale(*this, 1, kSlowDownTime).OnComplete([this] {
        // Ends on exactly 1, whatever the last step of the glide wrote.
        engine::Time().SetScale(1);
        m_coinIcon->Get<engine::Animator>()->SetTrigger("action_end");
    });
}

// Runs only after the celebration, so the first volley comes 2 s after its end and later ones 2 to
// 3 s apart.
void WinDialog::UpdateFireworks() {
    m_timeToFireworks -= engine::Time().Delta();
    if (m_timeToFireworks > 0) return;
    m_timeToFireworks = Random().Float(kShortestFireworksPause, kLongestFireworksPause);

    float turn = 0;
    for (const Vec2 place : kFireworkPlaces) {
        // `turn` goes 0, 1, 2: the first firework starts at once, the second within 0.5 s, the
        // third within 1 s. Each draws its own random number, so the third may overtake the
        // second.
        After(Random().Float(0, kFireworkMaxStep) * turn++, [this, place] { LaunchFirework(place); });
    }
}

void WinDialog::LaunchFirework(Vec2 place) {
    Object& firework = engine::Instantiate(PickFirework(), &GetObject());
    // First among the siblings, so it burns behind the rest of the dialog.
    firework.SetSiblingIndex(0);
    CommonFunctions::ApplayScaleToPSObjects(&firework, Globals::gNeedHudScale);
    // The place is a copy, so the scatter does not build up between volleys. For (240, 180) it
    // gives x from 140 to 340 and y from 80 to 280.
    place.x += Random().Float(-kFireworkScatter, kFireworkScatter);
    place.y += Random().Float(-kFireworkScatter, kFireworkScatter);
    firework.SetLocalPosition(place);
    // Hung on the firework itself, so the callback cannot outlive the object it destroys.
    engine::After(firework, kFireworkLifeTime, [&firework] { firework.Destroy(); });
    PlaySound(Random().Int(0, 10) % 2 == 1 ? "firework_02" : "firework_01");
}
