#pragma once

#include <string_view>
#include <vector>

#include "core/app/PerRun.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

/// The scale that a pressed button springs back to.
struct ButtonRestScale {
    engine::Ref<engine::Object> object;
    engine::Vec2 scale;
};

namespace Globals {

/// Buttons that are gone drop out at the next press.
inline std::vector<ButtonRestScale>& gButtonInitialScale = PerRun<std::vector<ButtonRestScale>>();

}  // namespace Globals

/// What all buttons have in common: the press, the tints and the caption.
namespace CommonFunctions {

/// Squeezes the child "obj_for_button_anim", or else the button, and lets it spring back.
void PlayButtonPressAnim(engine::Object* button);
/// The button is no longer tinted when it is hovered, pressed, selected or switched off.
void DisableButtonOverDownColors(engine::Button* button);
/// Writes the child "text_label", which an empty text hides. A `fontSize` of 0 keeps the size.
void SetButtonText(engine::Object* button, std::string_view text, int fontSize = 0);

}  // namespace CommonFunctions
