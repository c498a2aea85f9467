#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Control.h"

namespace engine {

/// What a button's picture is multiplied by in each state.
struct ButtonColors {
    Color normal;
    Color highlighted;
    Color pressed = Color::Gray(0.8f);
    Color selected;
    Color disabled = Color::Gray(0.7f);
    float multiplier = 1;
    float fadeTime = 0.1f;
};

/// Is clicked by a press and release inside its object's rectangle, or on something below it that takes taps. If the
/// object has a graphic and that is told to take no taps while the game runs, the button takes none either.
///
/// Fields: interactable, graphic (what is tinted; absent: the object's own), padding (widens the area).
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    Signal<>& OnClick() { return m_onClick; }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    const ButtonColors& Colors() const { return m_colors; }
    void SetColors(const ButtonColors& colors) { m_colors = colors; }

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool Covers(Vec2 point) const override;
    bool AcceptsInput() const override { return m_interactable; }
    void OnHover(bool isOver) override { m_isHovered = isOver; }
    void OnPress(Vec2 /*point*/) override { m_isPressed = true; }
    void OnRelease() override { m_isPressed = false; }
    void OnTap() override { m_onClick.Emit(); }

private:
    Color StateColor() const;

    bool m_interactable = true;
    Ref<Graphic> m_tinted;
    Vec2 m_padding{0};

    Signal<> m_onClick;
    ButtonColors m_colors;
    Ref<Graphic> m_ownGraphic;
    bool m_isHovered = false;
    bool m_isPressed = false;

    /// Empty until the button is first shown, which it is without a fade.
    std::optional<Color> m_fadeTarget;
    Color m_fadeStart;
    float m_fadeElapsed = 0;
};

}  // namespace engine
