/*
 * Works out a colour from the button's state in each late update and fades the tinted graphic
 * towards it. The input callbacks merely set flags, so several changes within a frame start one
 * fade at most. Taps are judged by the object's own graphic, even where another one is tinted.
 */
#include "engine/ui/Button.h"

#include "engine/base/Time.h"
#include "engine/templates/Fields.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Fields<Button>& fields) {
    fields.Add("interactable", &Button::m_interactable)
        .Add("graphic", &Button::m_tinted)
        .Add("padding", &Button::m_padding);
}

void Button::OnCreate() {
    m_ownGraphic = GetObject().Get<Graphic>();
    if (m_ownGraphic) m_ownGraphic->SetTakesTaps(true);
    if (!m_tinted) m_tinted = m_ownGraphic;
}

void Button::OnDisable() {
    m_isHovered = false;
    m_isPressed = false;
    m_fadeTarget.reset();
    if (m_tinted) m_tinted->SetTint({});
}

void Button::LateUpdate() {
    if (!m_tinted) return;
    const Color wanted = StateColor() * Color::Gray(m_colors.multiplier);
    if (wanted != m_fadeTarget) {
        // A fade that is cut short goes on from the tint now on show, so the colour doesn't jump.
        m_fadeStart = m_fadeTarget ? m_tinted->Tint() : wanted;
        m_fadeTarget = wanted;
        m_fadeElapsed = 0;
    }
    m_fadeElapsed += Time().UnscaledDelta();
    const bool isFading = m_fadeElapsed < m_colors.fadeTime;
    // With a fadeTime of 0 `isFading` is never true, so the division isn't reached.
    m_tinted->SetTint(isFading ? Lerp(m_fadeStart, wanted, m_fadeElapsed / m_colors.fadeTime) : wanted);
}

// The first state that applies wins: a selected button that is hovered shows `selected`.
Color Button::StateColor() const {
    if (!m_interactable) return m_colors.disabled;
    if (m_isPressed) return m_colors.pressed;
    if (IsSelected()) return m_colors.selected;
    return m_isHovered ? m_colors.highlighted : m_colors.normal;
}

bool Button::Covers(Vec2 point) const {
    return (!m_ownGraphic || m_ownGraphic->TakesTaps()) && GetObject().ContainsWorldPoint(point, m_padding);
}

}  // namespace engine
