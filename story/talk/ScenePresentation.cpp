/*
 * Fills the title card, slides it in, keeps its time and slides it out again. Init sets both lines
 * and starts the move, Update counts, and a tap shortens the wait by moving the time forward. The
 * card does not leave by itself: its owner watches IsComplete and calls HideAndDelete.
 */
#include "story/talk/ScenePresentation.h"

#include "core/app/GameApp.h"
#include "core/text/RichText.h"
#include "core/util/Assert.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

ENGINE_COMPONENT(ScenePresentation);

namespace {

constexpr float kIgnoreTapsTime = 0.5f;
constexpr float kHiddenY = -340;
constexpr float kDestroyDelay = 3;

void SetLine(engine::Object* line, std::string_view text) {
    engine::Label* const label = line ? line->Get<engine::Label>() : nullptr;
    if (myassert(label)) label->SetText(text);
}

/// A negative id leaves its line empty.
std::string TextOf(int textId) {
    return textId < 0 ? "" : App().GetGameText(textId);
}

}  // namespace

void ScenePresentation::Describe(engine::Fields<ScenePresentation>& fields) {
    fields.Add("infoText", &ScenePresentation::m_infoText)
        .Add("timeText", &ScenePresentation::m_timeText)
        .Add("textRoot", &ScenePresentation::m_textRoot)
        .Add("showTime", &ScenePresentation::m_showTime)
        .Add("moveTime", &ScenePresentation::m_moveTime);
}

void ScenePresentation::Init(int infoTextId, int timeTextId, bool fromPresonsDialog, float showDelay) {
    m_fromPresonsDialog = fromPresonsDialog;
    SetLine(m_infoText.Get(), CommonFunctions::BuildTextWithColorTags(TextOf(infoTextId), engine::Color::Gray(1)));
    SetLine(m_timeText.Get(), TextOf(timeTextId));

    engine::Object& card = GetObject();
    // Anchored from edge to edge with no extra width, the card is as wide as its parent; its
    // height is kept.
    card.SetAnchors({0, card.AnchorMin().y}, {1, card.AnchorMax().y});
    card.SetSizeDelta({0, card.SizeDelta().y});
    engine::Tween(card).MoveLocalTo({0, 0}, m_moveTime).Ease(engine::Ease::OutBack).Delay(showDelay);
}

void ScenePresentation::Update() {
    m_time += engine::Time().Delta();
}

void ScenePresentation::WasMouseClick() {
    // IsComplete asks for more than m_showTime, so a tap takes effect with the next Update. The
    // upper limit keeps a late tap from turning the time back.
    if (m_time > kIgnoreTapsTime && m_time < m_showTime) m_time = m_showTime;
}

void ScenePresentation::HideAndDelete() {
    // A quick tap can come before the card has arrived, which must not bring it back.
    engine::CancelTweens(GetObject());
    engine::Tween(GetObject()).MoveLocalTo({0, kHiddenY}, m_moveTime).Ease(engine::Ease::InBack);
    // Must outlast the slide out, which takes 0.4 seconds by default.
    After(kDestroyDelay, [this] { GetObject().Destroy(); });
}
