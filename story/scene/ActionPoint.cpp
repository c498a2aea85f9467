/*
 * Drives the look of one action point: its texts, its entrance and exit, and the answered look of
 * an interview row. One component serves both tags and rows, and `m_interviewAp` tells them apart.
 * Completion is looked up in the profile by uid, while the checker is only paint that others must
 * switch. `Show` and `Hide` work against each other through the object's tweens and
 * `m_deactivation`, so that the later call wins.
 */
#include "story/scene/ActionPoint.h"

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"
#include "story/persons/PersonSettings.h"
#include "story/talk/PersonsDialogInfo.h"

ENGINE_COMPONENT(ActionPoint);

namespace {

constexpr int kTagLineLength = 20;
constexpr int kRowLineLength = 17;
constexpr float kHideTime = 0.5f;
const engine::Vec2 kRowBox{635, 150};
const engine::Vec2 kRowBoxOffset{30, 0};
const engine::Color kAnsweredPaper{190 / 255.0f, 190 / 255.0f, 150 / 255.0f, 1};
const engine::Color kAnsweredInk = engine::Color::Gray(60 / 255.0f);

// Takes the result of a lookup as it comes: a missing object or label is reported and skipped, and
// the remaining texts are still written.
void Write(engine::Object* object, std::string_view text) {
    auto* const label = object ? object->Get<engine::Label>() : nullptr;
    if (myassert(label)) label->SetText(text);
}

void Paint(engine::Object* object, engine::Color color) {
    auto* const graphic = object ? object->Get<engine::Graphic>() : nullptr;
    if (myassert(graphic)) graphic->SetColor(color);
}

void SetShown(engine::Object* object, bool shown) {
    if (myassert(object)) object->SetActive(shown);
}

}  // namespace

void ActionPoint::Describe(engine::Fields<ActionPoint>& fields) {
    fields.Add("textId", &ActionPoint::m_textId)
        .Add("uid", &ActionPoint::m_uid)
        .Add("after", &ActionPoint::m_after)
        .Add("dialogAfterComplete", &ActionPoint::m_dialogAfterComplete)
        .Add("dialogOnEnable", &ActionPoint::m_dialogOnEnable)
        .Add("needStepsToComplete", &ActionPoint::m_needStepsToComplete)
        .Add("actionIconStar", &ActionPoint::m_actionIconStar)
        .Add("leftUpCorner", &ActionPoint::m_leftUpCorner)
        .Add("rightUpCorner", &ActionPoint::m_rightUpCorner)
        .Add("leftDownCorner", &ActionPoint::m_leftDownCorner)
        .Add("rightDownCorner", &ActionPoint::m_rightDownCorner)
        .Add("interviewStarCost", &ActionPoint::m_interviewStarCost)
        .Add("interviewFlyStarTarget", &ActionPoint::m_interviewFlyStarTarget)
        .Add("enablePersonOnBack", &ActionPoint::m_enablePersonOnBack)
        .Add("enabledPersonEmotion", &ActionPoint::m_enabledPersonEmotion)
        .Add("special", &ActionPoint::m_special)
        .Add("interviewAp", &ActionPoint::m_interviewAp)
        .Add("backAnim", &ActionPoint::m_backAnim)
        .Add("backAnimAfterDialog", &ActionPoint::m_backAnimAfterDialog);
}

void ActionPoint::UpdateTexts() {
    // A row of an interview breaks its lines earlier than a tag does, at 17 against 20.
    const std::string title = App().GetMultilineText(m_textId, m_interviewAp ? kRowLineLength : kTagLineLength);
    // Both titles are filled whichever kind the point is, so a template needs both labels to pass
    // the asserts.
    Write(GetObject().Find("image/text_label"), title);
    Write(GetObject().Find("image/text_label_interview"), title);
    SetShown(m_actionIconStar, true);

    const std::string cost = std::to_string(m_needStepsToComplete);
    Write(GetObject().Find("image/image_progress/text_label_progress"), cost);
    Write(m_interviewStarCost, cost);
}

bool ActionPoint::IsFullyCompleted() const {
    return Profile().IsActionPointCompleted(m_uid);
}

void ActionPoint::SetInterviewCompletedCheckerOn() {
    SetChecker(true);
}

void ActionPoint::SetInterviewCompletedCheckerOff() {
    SetChecker(false);
}

void ActionPoint::SetChecker(bool on) {
    // The scene switches the checker on its points without asking their kind, so an ordinary point
    // has to leave before the lookup.
    if (!m_interviewAp) return;
    engine::Object* const slip = GetObject().Find("image/image_interview");
    if (!myassert(slip)) return;

    SetShown(slip->Find("checker_on"), on);
    SetShown(slip->Find("checker_off"), !on);
    // The tape is tinted along with the paper, and switching the checker off brings both back to
    // `Gray(1)`.
    for (engine::Object* paper : {slip, slip->Find("tape")}) Paint(paper, on ? kAnsweredPaper : engine::Color::Gray(1));
    if (on) Paint(GetObject().Find("image/text_label_interview"), kAnsweredInk);
}

void ActionPoint::SetBoxColliderForInterview() {
    auto* const collider = GetObject().Get<engine::BoxCollider>();
    if (!myassert(collider)) return;
    // Replaces the size and offset from the template with those of a row; nothing here puts them
    // back.
    collider->SetBoxSize(kRowBox);
    collider->SetOffset(kRowBoxOffset);
}

void ActionPoint::SetTrigger(std::string_view trigger) {
    auto* const animator = GetObject().Get<engine::Animator>();
    if (myassert(animator)) animator->SetTrigger(trigger);
}

void ActionPoint::Show(float delay) {
    // A dialog may close before the point has finished leaving for it.
    m_deactivation.Cancel();
    GetObject().SetActive(true);
    // The call is one of the object's tweens, so a `Hide` during the delay cancels it and the
    // entrance does not play on a point that is leaving.
    engine::Tween(GetObject()).Call(delay, [this] { SetTrigger("show"); });
}

void ActionPoint::Hide(bool smooth) {
    engine::Object& object = GetObject();
    // Has to come before the new deactivation is scheduled below, or it would cancel that as well.
    engine::CancelTweens(object);
    if (!smooth) {
        object.SetActive(false);
        return SetTrigger("stay_hided");
    }
    const auto* const animator = object.Get<engine::Animator>();
    // A point that already rests hidden is not told to leave again, but is still deactivated after
    // the wait.
    if (animator && animator->CurrentState() != "action_point_stay_hided") SetTrigger("hide");
    // The object stays active for half a second so that its exit can be seen. The handle is kept
    // for `Show` to cancel.
    m_deactivation = engine::Tween(object).Call(kHideTime, [&object] { object.SetActive(false); });
}

void ActionPoint::LateUpdate() {
    // Rows have their place on the interview board, and a point without a linked person stays
    // where it is.
    if (!m_enabledOnScene || m_interviewAp || !m_linkedPersonOnBack) return;
    const engine::Object* const anchor = m_linkedPersonOnBack->m_apDummy;
    if (!myassert(anchor && App().m_mapBoard)) return;
    // The point leaves the scene's hierarchy here, so a search below the scene no longer finds it.
    // Placing it in world coordinates makes the offset of the new parent irrelevant.
    GetObject().SetParent(&App().m_mapBoard->MapHudLayer(), engine::Keep::World);
    GetObject().SetWorldPosition(anchor->WorldPosition());
}
