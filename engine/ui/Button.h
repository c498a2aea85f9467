#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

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
class Button : public Component {
public:
    static void Describe(Fields<Button>& fields);

    Signal<>& OnClick();
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    const ButtonColors& Colors() const;
    void SetColors(const ButtonColors& colors);
};

}  // namespace engine
