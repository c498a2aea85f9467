/*
 * Registers three components of the cat's screen and lists the fields that templates fill. Two of
 * them also act: an action point passes triggers on to its animator, and the progress info turns a
 * fraction into the width of a bar.
 */
#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "story/cat/TamagochiActionPoint.h"
#include "story/cat/TamagochiItem.h"
#include "story/cat/TamagochiProgressInfo.h"

namespace {

constexpr float kFullWidth = 452;
constexpr float kFillTime = 0.5f;

}  // namespace

ENGINE_COMPONENT(TamagochiItem);
ENGINE_COMPONENT(TamagochiActionPoint);
ENGINE_COMPONENT(TamagochiProgressInfo);

void TamagochiItem::Describe(engine::Fields<TamagochiItem>& fields) {
    fields.Add("cost", &TamagochiItem::m_cost);
}

void TamagochiActionPoint::Describe(engine::Fields<TamagochiActionPoint>& fields) {
    fields.Add("costTextLabel", &TamagochiActionPoint::m_costTextLabel)
        .Add("itemRoot", &TamagochiActionPoint::m_itemRoot);
}

void TamagochiActionPoint::SetTrigger(std::string_view trigger) const {
    // A point without an animator ignores the trigger.
    if (auto* animator = GetObject().Get<engine::Animator>()) animator->SetTrigger(trigger);
}

void TamagochiProgressInfo::Describe(engine::Fields<TamagochiProgressInfo>& fields) {
    fields.Add("progressObj", &TamagochiProgressInfo::m_progressObj);
}

void TamagochiProgressInfo::SetProgressBarProgress(float progress, bool smooth) {
    myassert(progress >= 0 && progress <= 1, "the cat's bar goes from 0 to 1");
    // Half progress is 0.5 * 452 = 226 wide.
    const float width = std::clamp(progress, 0.0f, 1.0f) * kFullWidth;
    // A fill still running would write its own widths over the new one, so it ends first, even
    // before a jump.
    m_porgressSizeTween.Cancel();
    const auto setWidth = [this](float value) { m_progressObj->SetSize({value, m_progressObj->Size().y}); };
    if (!smooth) return setWidth(width);
    // Starts from the width shown now, so a fill cut short goes on smoothly.
    m_porgressSizeTween = engine::Tween::For(*this).Value(m_progressObj->Size().x, width, kFillTime, setWidth);
}
