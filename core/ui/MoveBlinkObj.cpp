/*
 * Runs a timer that sweeps the streak across the button while the mask is shown, and hides the
 * mask again at the end. StartBlink can also be called directly, even with the timer off.
 */
#include "core/ui/MoveBlinkObj.h"

#include "core/util/Assert.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "online/ads/AdAvailableVisualizator.h"

ENGINE_COMPONENT(MoveBlinkObj);

namespace {

constexpr float kFirstBlinkDelay = 1;
constexpr float kSweepTime = 1;

}  // namespace

void MoveBlinkObj::Describe(engine::Fields<MoveBlinkObj>& fields) {
    fields.Add("blinkObj", &MoveBlinkObj::m_blinkObj)
        .Add("maskObj", &MoveBlinkObj::m_maskObj)
        .Add("timeBetweenBlinks", &MoveBlinkObj::m_timeBetweenBlinks)
        .Add("startByTime", &MoveBlinkObj::m_startByTime);
}

void MoveBlinkObj::OnCreate() {
    if (!HasParts()) {
        // Stops the timer, so that missing parts are not reported again at every interval.
        m_startByTime = false;
        return;
    }
    m_maskObj->SetActive(false);
    m_initialPos = m_blinkObj->LocalPosition();
    // Starts the clock almost full: with 8 between sweeps it begins at 7, and the first sweep
    // comes after 1.
    m_time = m_timeBetweenBlinks - kFirstBlinkDelay;
}

void MoveBlinkObj::Update() {
    if (!m_startByTime) return;
    m_time += engine::Time().Delta();
    if (m_time >= m_timeBetweenBlinks) StartBlink();
}

void MoveBlinkObj::StartBlink() {
    // Reset ahead of the checks, so a sweep skipped because no ad is available is tried again only
    // after a whole interval.
    m_time = 0;
    const auto* ad = GetObject().Get<AdAvailableVisualizator>();
    if (ad && ad->m_adAvailbleState == AdAvailableVisualizator::AdAvailableState::NOT_AVAILABLE) return;
    if (!HasParts()) return;
    // A sweep still under way would hide the mask in the middle of this one.
    engine::CancelTweens(*m_blinkObj);
    m_maskObj->SetActive(true);
    m_blinkObj->SetLocalPosition(m_initialPos);
    // The target is the rest position mirrored through the parent's origin: from (-100, 0) the
    // streak goes to (100, 0).
    engine::Tween(*m_blinkObj)
        .MoveLocalTo(-m_initialPos, kSweepTime)
        .Ease(engine::Ease::InOutSine)
        .OwnedBy(*m_maskObj)
        .OnComplete([mask = m_maskObj] { mask->SetActive(false); });
}

bool MoveBlinkObj::HasParts() const {
    return myassert(m_blinkObj && m_maskObj, "a shine needs its streak and its mask");
}
