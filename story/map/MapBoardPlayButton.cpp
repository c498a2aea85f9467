/*
 * Writes the level number on the play button, fits the button to its caption and slides it below
 * the screen and back. The button can hang from the HUD layer or from some other parent.
 * MovePlayButton first brings it back to the HUD layer and then moves it by an offset from its
 * resting place, while HidePlayButton has a second path for a button that hangs elsewhere. The
 * paired hide and show methods also drive the action points and share one delayed call, which
 * showing has to cancel.
 */
#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/text/Language.h"
#include "core/ui/MoveBlinkObj.h"
#include "core/util/Assert.h"
#include "core/util/Buttons.h"
#include "core/util/Numbers.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"

using engine::Ease;
using engine::Object;
using engine::Tween;

namespace {

constexpr int kLevelText = 2;
constexpr std::string_view kCaption = "text_label";
constexpr float kNarrowestWidth = 358;
constexpr float kCaptionMargins = 65;
constexpr float kCaptionSwapScale = 0.4f;
constexpr float kCaptionSwapTime = 0.25f;

constexpr float kBelowScreen = -250;
constexpr float kAtRestTolerance = 5;
constexpr float kHideTime = 0.3f;
constexpr float kHideDelay = 0.01f;
constexpr float kHidePointsDelay = 0.25f;
constexpr float kReturnTime = 0.4f;
constexpr float kReturnDelay = 0.5f;

}  // namespace

void MapBoard::MakeClickPlayButtonAction() {
    App().CreateLevelStartDialog("", 0);
}

std::string MapBoard::GetButtonPlayLevelNumberString() const {
    const int level = SaturatingAdd(Profile().GetLinearLevel(), Profile().GetLevelsCountPassedInComingSoonScene());
    return FixForDisplay(fmt::format("{} {}", App().GetStoredText(kLevelText), level));
}

// The width is the caption plus 65, but at least 358: a caption of 250 gives 358, one of 320 gives
// 385. With changeOnlyInBiggestSize a button that is already wider keeps its size, so 400 stays
// 400. With changeOnlySize the label must already hold the text to measure.
void MapBoard::SetPlayButtonTextAndWidth(bool changeOnlySize, bool changeOnlyInBiggestSize) {
    if (!changeOnlySize) CommonFunctions::SetButtonText(m_buttonPlay, GetButtonPlayLevelNumberString());
    const float needed = m_buttonPlay->Find<engine::Label>(kCaption)->PreferredWidth() + kCaptionMargins;
    const float width = std::max(needed, kNarrowestWidth);
    if (changeOnlyInBiggestSize && m_buttonPlay->Size().x > width) return;
    // The shine's mask stretches with it.
    m_buttonPlay->SetSize({width, m_buttonPlay->Size().y});
}

void MapBoard::SmoothChangePlayButtonTextToText(std::string_view str) {
    auto* label = m_buttonPlay->Find<engine::Label>(kCaption);
    if (!myassert(label) || label->Text() == str) return;
    // The label takes the new text just long enough to be measured, then gets the old one back,
    // which stays until the caption has shrunk. This has to be a copy, because SetText replaces
    // what the label holds.
    const std::string shown = label->Text();
    label->SetText(str);
    SetPlayButtonTextAndWidth(true, true);
    label->SetText(shown);

    Object& caption = label->GetObject();
    engine::CancelTweens(caption);
    Tween(caption)
        .ScaleTo(kCaptionSwapScale, kCaptionSwapTime)
        .Ease(Ease::InOutCirc)
        .OnComplete([label, text = std::string(str)] {
            label->SetText(text);
            Tween(label->GetObject()).ScaleTo(1, kCaptionSwapTime).Ease(Ease::InOutCirc);
        });
}

void MapBoard::StarBlinkOnPlayButton(float delay) {
    if (auto* shine = m_buttonPlay->Get<MoveBlinkObj>()) shine->After(delay, [shine] { shine->StartBlink(); });
}

void MapBoard::MovePlayButton(float offset, float time, float delay) {
    // The parent is settled before the move, because the offset is meant for a child of the HUD
    // layer.
    ReatachButtonPlayToMapHudLayerIfNeed();
    engine::CancelTweens(*m_buttonPlay);
    MoveHudElement(*m_buttonPlay, offset, time, delay);
}

void MapBoard::HidePlayButton(bool smooth) {
    if (m_buttonPlay->Parent() == m_hudLayer) return MovePlayButton(kBelowScreen, smooth ? kHideTime : 0, kHideDelay);
    engine::CancelTweens(*m_buttonPlay);
    m_hudElementInitialPositions.Stop(*m_buttonPlay);
    // Away from the HUD layer there is no recorded rest to count from, so the drop starts at the
    // current height: a local y of 40 ends at -210.
    Tween(*m_buttonPlay).MoveLocalYTo(m_buttonPlay->LocalPosition().y + kBelowScreen, kHideTime).Ease(Ease::InBack);
}

void MapBoard::HidePlayButtonAndActionPoints() {
    if (!m_activeBoard) return;
    HidePlayButton(true);
    m_hidePointsCall.Cancel();
    // The handle is kept so that closing a dialog within this quarter of a second can call the
    // hiding off. The button is on its way already, hence the false.
    m_hidePointsCall = After(kHidePointsDelay, [this] { HideActionPoints(true, false); });
}

void MapBoard::ShowPlayButtonAndActionPointsAfterCloseDialogs(const Dialog* dialogBase) {
    if (!m_activeBoard || m_noNeedShowPlayAndAPOnCloseDialog || m_giftUnderWay) return;
    if (App().IsHaveOtherDialogFotShowHidePlayButtonAndActionPoints(dialogBase)) return;
    // Without this, a hide that is still waiting would take the points away again just after they
    // are shown.
    m_hidePointsCall.Cancel();
    ShowActionPointsAndPersonsOnBack(0, 0);
    MovePlayButton(0, kReturnTime, kReturnDelay);
}

bool MapBoard::IfButtonPlayOnInitialPos() const {
    return glm::distance(m_buttonPlay->AnchoredPosition(), m_hudElementInitialPositions.Rest(*m_buttonPlay)) <
           kAtRestTolerance;
}

void MapBoard::ReatachButtonPlayToMapHudLayerIfNeed() {
    // Keeping the world position stops the button from jumping on the screen when its parent
    // changes.
    if (myassert(m_buttonPlay)) m_buttonPlay->SetParent(m_hudLayer, engine::Keep::World);
}

bool MapBoard::IsClickMousePosOnPlayButton(engine::Vec2 clickPos) const {
    return IsClickPosOnButtonObj(clickPos, *m_buttonPlay);
}

bool MapBoard::IsClickPosOnButtonObj(engine::Vec2 clickPos, const Object& buttonObj) {
    const engine::Vec2 distance = glm::abs(clickPos - buttonObj.WorldPosition());
    return distance.x < buttonObj.Size().x && distance.y < buttonObj.Size().y;
}
