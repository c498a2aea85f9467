/*
 * Tints, fades and layers a card. Tint and paleness are set on the card picture itself, while
 * StartCardAlphaHide fades the two roots above the pictures, so the two effects do not write the
 * same value. The tint and alpha kept in the card are the targets of the latest change, not the
 * levels on screen while a fade runs.
 */
#include "core/util/SceneUtil.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/rules/CardRules.h"

namespace {

constexpr float kTintTime = 0.5f;
constexpr float kAlphaOverRightBorder = 0.4f;
constexpr float kPlaceholderShadowFadeTime = 0.3f;

}  // namespace

// A call made while the card is forced to count as covered is dropped, not kept for later. Since
// skipIfColorEqual compares targets, a fade already heading for the same values goes on
// undisturbed.
void Card::SetCardImageColor(float color, bool smooth, bool skipIfColorEqual) {
    const float alpha = m_cardOverRightBorder ? kAlphaOverRightBorder : 1;
    if (m_forceNotUpperCardTimeLeft > 0) return;
    if (skipIfColorEqual && color == m_cardImageColor && alpha == m_cardImageAlpha) return;

    // A fade left running would go on writing its old values, even over an instant change.
    m_colorTween.Cancel();
    m_alphaTween.Cancel();
    m_cardImageColor = color;
    m_cardImageAlpha = alpha;
    engine::Image& image = *m_image;
    if (!smooth) {
        image.SetColor(engine::Color::Gray(color, alpha));
        m_shadowImage->SetAlpha(alpha);
        return;
    }

    // Each step reads the alpha afresh, so this fade and the alpha fade below can run together.
    m_colorTween = engine::Tween(image.GetObject()).Value(image.GetColor().r, color, kTintTime, [&image](float level) {
        image.SetColor(engine::Color::Gray(level, image.Alpha()));
    });
    if (image.Alpha() == alpha) return;
    // The shadow would show through a pale card.
    m_alphaTween = engine::Tween::For(*this).Value(image.Alpha(), alpha, kTintTime, [this](float value) {
        m_image->SetAlpha(value);
        m_shadowImage->SetAlpha(value);
    });
}

void Card::UpdateColorOverRightBorder() {
    SetCardImageColor(m_gameBoard->IsUpperCard(*this) ? 1 : Globals::gNotAvailableCardColor, true, false);
}

void Card::StartCardAlphaHide(float time, float delay) {
    for (engine::Object* part : {m_imageRoot.Get(), m_shadowRoot.Get()}) {
        engine::CancelTweens(*part);
        engine::Tween(*part).FadeTo(0, time).Delay(delay);
    }
}

void Card::CardEndFlyOnStartBoard() {
    if (m_dummyCard) engine::Tween(m_shadowImage->GetObject()).FadeTo(0, kPlaceholderShadowFadeTime);
}

void Card::EnableOverrideSorting() {
    SetOverrideSorting(true);
}

void Card::DisableOverrideSorting() {
    SetOverrideSorting(false);
}

void Card::SetOverrideSorting(bool overrideSorting) {
    using enum NeedActionWithOverrideSorting;
    m_canvas->SetOverrideSorting(overrideSorting);
    // While m_updateCnt is 0 the wish is also noted, besides being set on the canvas; a call after
    // that clears the note.
    m_needActionWithOverrideSorting = m_updateCnt > 0 ? NONE : overrideSorting ? SET_TRUE : SET_FALSE;
}

void Card::SetSiblingAsSortingOrder() {
    m_canvas->SetSortingOrder(CommonFunctions::GetSortingOrderBySibling(GetObject().SiblingIndex()));
}

void Card::MakeOverAllCardsAndLockers() {
    GetObject().SetAsLastSibling();
}
