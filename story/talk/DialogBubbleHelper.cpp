/*
 * Builds the speech bubble for one side, sizes it for a whole text and scales it in and out.
 * Create checks every part before it calls Clear, which measures the distances that later changes
 * of height depend on. Show and Hide only scale the root, so Prepare belongs before Show. Changes
 * of height go through ApplayBubbleHeight, which also keeps the bubble above the map's lower
 * limit.
 */
#include "story/talk/DialogBubbleHelper.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameApp.h"
#include "core/util/Assert.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"

ENGINE_COMPONENT(DialogBubbleHelper);

namespace {

constexpr int kTapToContinueText = 4;
constexpr float kScaleTime = 0.25f;
constexpr float kResizeTime = 0.2f;
constexpr float kMinHeight = 180;
constexpr float kTextMargins = 60;
constexpr float kNameMargins = 120;
constexpr float kHintMargins = 40;
constexpr float kGapAboveLowerLimit = 10;

// Only the width follows the text: 151.7 with margins of 120 gives 271.
void FitPlate(engine::Object& plate, const engine::Label& label, float margins) {
    plate.SetSize({std::trunc(label.PreferredWidth()) + margins, plate.Size().y});
}

}  // namespace

void DialogBubbleHelper::Describe(engine::Fields<DialogBubbleHelper>& fields) {
    fields.Add("bubbleText", &DialogBubbleHelper::m_bubbleText)
        .Add("nameText", &DialogBubbleHelper::m_nameText)
        .Add("topToContinueText", &DialogBubbleHelper::m_topToContinueText)
        .Add("rootObj", &DialogBubbleHelper::m_rootObj)
        .Add("dummyDownObj", &DialogBubbleHelper::m_dummyDownObj);
}

DialogBubbleHelper* DialogBubbleHelper::Create(Side side, engine::Object* layer) {
    const bool isLeft = side == Side::Left;
    engine::Object& object = engine::Instantiate(
        isLeft ? "prefabs/dialogs/dialog_bubble_left" : "prefabs/dialogs/dialog_bubble_right", layer);
    auto* const bubble = object.Get<DialogBubbleHelper>();
    if (!myassert(bubble && bubble->FindParts())) {
        object.Destroy();
        return nullptr;
    }
    const engine::Vec2 anchor = App().m_mapBoard->m_bubbleInDialogDummy->WorldPosition();
    object.SetWorldPosition({isLeft ? anchor.x : -anchor.x, anchor.y});
    bubble->Clear();
    return bubble;
}

// The body and the plates are looked up by path, the other parts come from the fields in Describe.
// A single missing one makes Create give up.
bool DialogBubbleHelper::FindParts() {
    m_body = GetObject().Find("root/bubble");
    m_namePlate = GetObject().Find("root/name_back");
    m_tapPlate = GetObject().Find("root/click_back");
    return m_body && m_namePlate && m_tapPlate && m_bubbleText && m_nameText && m_topToContinueText && m_rootObj &&
           m_dummyDownObj;
}

void DialogBubbleHelper::Clear() {
    m_rootObj->SetLocalScale(0);
    m_bubbleText->SetText("");
    m_nameText->SetText("");
    m_textColor = m_bubbleText->GetColor();
    m_topToContinueText->SetText(App().GetGameText(kTapToContinueText));

    // Measured only once: rounding anew at every height would let the plates creep.
    const float bodyY = m_body->LocalPosition().y;
    const float halfHeight = m_body->Size().y / 2;
    // With the body at 0 and 180 high, a name plate at 100 gives 10, and a tap plate at -110 gives
    // 20.
    m_yShiftName = static_cast<int>(m_namePlate->LocalPosition().y - bodyY - halfHeight);
    m_yShiftTap = static_cast<int>(bodyY - m_tapPlate->LocalPosition().y - halfHeight);
    SetBubbleNameAndClickSizesByTexts();
}

void DialogBubbleHelper::Prepare(std::string_view name, std::string_view text, bool smooth) {
    m_nameText->SetText(name);
    SetBubbleNameAndClickSizesByTexts();
    // The text is set only to be measured. A smooth resize may go on after it is cleared, as the
    // target height is already worked out.
    m_bubbleText->SetText(text);
    SetBubbleSizeByText(smooth);
    m_bubbleText->SetText("");
}

void DialogBubbleHelper::Show(float delay) {
    ScaleRoot(1, delay);
}

void DialogBubbleHelper::Hide(float delay) {
    ScaleRoot(0, delay);
}

void DialogBubbleHelper::ScaleRoot(float scale, float delay) {
    // Drops a scaling still under way, so that it cannot work against the new one.
    engine::CancelTweens(*m_rootObj);
    engine::Tween(*m_rootObj).ScaleTo(scale, kScaleTime).Delay(delay);
}

void DialogBubbleHelper::SetBubbleNameAndClickSizesByTexts() {
    FitPlate(*m_namePlate, *m_nameText, kNameMargins);
    FitPlate(*m_tapPlate, *m_topToContinueText, kHintMargins);
    m_namePlate->SetActive(!m_nameText->Text().empty());
}

void DialogBubbleHelper::SetBubbleSizeByText(bool smooth) {
    // A text 200.6 high needs 200 + 60 = 260; one of 100.6 would need 160 and gets the minimum of
    // 180.
    const float needed = std::max(std::trunc(m_bubbleText->PreferredHeight()) + kTextMargins, kMinHeight);
    // An earlier resize would otherwise go on and overwrite the new height.
    m_resizing.Cancel();
    if (!smooth) return ApplayBubbleHeight(needed);
    m_resizing = engine::Tween::For(*this).Value(m_body->Size().y, needed, kResizeTime,
                                                 [this](float height) { ApplayBubbleHeight(height); });
}

void DialogBubbleHelper::ApplayBubbleHeight(float height) {
    m_body->SetSize({m_body->Size().x, height});
    const float bodyY = m_body->LocalPosition().y;
    // At a height of 300, shifts of 10 and 20 put the plates at 160 and -170 from a body at 0.
    m_namePlate->SetLocalY(bodyY + height / 2 + static_cast<float>(m_yShiftName));
    m_tapPlate->SetLocalY(bodyY - height / 2 - static_cast<float>(m_yShiftTap));
    KeepAboveLowerLimit();
}

void DialogBubbleHelper::KeepAboveLowerLimit() {
    const engine::Vec2 scale = m_rootObj->LocalScale();
    // The marker is measured at full size, because the root may be scaled to 0 or be in
    // mid-animation. The old scale is put back below.
    m_rootObj->SetLocalScale(1);
    const float sunk = App().m_mapBoard->m_afterBackDownDummy->WorldPosition().y - m_dummyDownObj->WorldPosition().y;
    // With the limit at -300 and the marker at -340, the bubble rises by 40 + 10 = 50. It is never
    // lowered here.
    if (sunk > 0) GetObject().SetWorldY(GetObject().WorldPosition().y + sunk + kGapAboveLowerLimit);
    m_rootObj->SetLocalScale(scale);
}
