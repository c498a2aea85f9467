/*
 * Plays the squeeze of a pressed button, evens out its tints and writes its caption. The squeeze
 * relies on a shared list of rest scales, so that quick presses in a row do not shrink the button
 * for good.
 */
#include "core/util/Buttons.h"

#include "core/util/Assert.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

using engine::Object;
using engine::Vec2;

namespace CommonFunctions {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressStepTime = 0.1f;

/// Remembered from the first press, since a later one may find the button still squeezed.
Vec2 RestScale(Object& object) {
    auto& known = Globals::gButtonInitialScale;
    // Entries of destroyed objects go first, which keeps the list from growing with them.
    std::erase_if(known, [](const ButtonRestScale& entry) { return !entry.object; });
    for (const ButtonRestScale& entry : known) {
        if (entry.object == &object) return entry.scale;
    }
    // The first press has to find the button at its rest scale, since this value is kept as long
    // as the object lives and every later press springs back to it.
    known.push_back({object, object.LocalScale()});
    return known.back().scale;
}

}  // namespace

void PlayButtonPressAnim(Object* button) {
    if (!myassert(button, "no button to press")) return;
    Object* face = button->Find("obj_for_button_anim");
    if (!face) face = button;
    const Vec2 rest = RestScale(*face);
    // From a rest scale of 1 the face shrinks to 0.9 in 0.1 seconds and returns in another 0.1.
    engine::Tween(*face).ScaleTo(rest * kPressedScale, kPressStepTime).OnComplete([face, rest] {
        engine::Tween(*face).ScaleTo(rest, kPressStepTime);
    });
}

void DisableButtonOverDownColors(engine::Button* button) {
    if (!myassert(button, "no button to keep untinted")) return;
    engine::ButtonColors colors = button->Colors();
    // The normal colour is not touched.
    colors.highlighted = colors.pressed = colors.selected = colors.disabled = engine::Color::Gray(1);
    button->SetColors(colors);
}

void SetButtonText(Object* button, std::string_view text, int fontSize) {
    auto* label = button ? button->Find<engine::Label>("text_label") : nullptr;
    if (!myassert(label, "no button with a text_label")) return;
    label->SetText(text);
    if (fontSize > 0) label->SetFontSize(fontSize);
    // This switches the label's own object, not the button, and a later text that is not empty
    // shows it again.
    label->GetObject().SetActive(!text.empty());
}

}  // namespace CommonFunctions
