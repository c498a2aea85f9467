/*
 * Turns pointer, wheel and key events into calls on controls, and keeps the selection and the
 * order of layouts. A press remembers both the object that was hit and the control it works;
 * moving far enough offers a drag upward from that object, and whoever accepts it ends the press.
 * A release therefore taps just when no drag took over. Members are cleared or replaced before the
 * callbacks run, so that a callback which comes back in here finds the new state.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// A finger wobbles; a press becomes a drag only beyond this distance.
constexpr float kDragThreshold = 14;

/// The first running `T` on the object that passes the test.
template <class T, class Test>
T* FindOn(const Object& object, Test test) {
    // By index, since a test that calls into a control may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        T* candidate = dynamic_cast<T*>(object.Components()[i].get());
        // The test comes last, since it may have effects, such as starting a drag. It isn't run on
        // components that are not running.
        if (candidate && candidate->IsRunning() && test(*candidate)) return candidate;
    }
    return nullptr;
}

/// The same on the object or the nearest one above it.
template <class T, class Test>
T* FindUpward(const Object* object, Test test) {
    for (; object; object = object->Parent()) {
        if (T* found = FindOn<T>(*object, test)) return found;
    }
    return nullptr;
}

// AcceptsInput isn't asked here, so a control that is switched off still blocks what lies behind
// it.
bool StopsTap(const Object& object, Vec2 point) {
    const auto takesTap = [&](const Graphic& each) { return each.TakesTaps() && object.ContainsWorldPoint(point); };
    return FindOn<Graphic>(object, takesTap) ||
           FindOn<Control>(object, [&](const Control& each) { return each.Covers(point); });
}

bool IsShutOff(const Object& object) {
    // One canvas or group anywhere above is enough to shut the object off.
    return FindUpward<Canvas>(&object, [](const Canvas& each) { return !each.TakesTaps(); }) ||
           FindUpward<CanvasGroup>(&object, [](const CanvasGroup& each) { return !each.BlocksRaycasts(); });
}

bool CanBeWorked(const Control* control) {
    return control && control->IsRunning() && control->AcceptsInput() &&
           !FindUpward<CanvasGroup>(&control->GetObject(), [](const auto& each) { return !each.IsInteractable(); });
}

/// The control that a tap on `hit` works, if any.
Control* ControlFor(const Object* hit) {
    // The nearest running control decides alone. If it can't be worked the tap is lost and isn't
    // passed on to a control further up, unlike drags and wheel turns.
    Control* nearest = FindUpward<Control>(hit, [](const Control&) { return true; });
    return CanBeWorked(nearest) ? nearest : nullptr;
}

Control* ControlOn(const Object* object) {
    return object ? object->Get<Control>() : nullptr;
}

int NestingOf(const Layout* layout) {
    int nesting = 0;
    for (const Object* above = layout->GetObject().Parent(); above; above = above->Parent()) ++nesting;
    return nesting;
}

}  // namespace

void UiEvents::Select(Object* object) {
    if (object == m_selected) return;
    Object* previous = std::exchange(m_selected, object);
    if (Control* control = ControlOn(previous)) control->OnDeselect();
    // OnDeselect may have selected something else by now, in which case this object must not be
    // told that it is selected.
    if (Control* control = ControlOn(object); control && control->IsSelected()) control->OnSelect();
}

Object* UiEvents::HitTest(Vec2 worldPoint) const {
    const auto stopsTap = [&](const Object& object) { return StopsTap(object, worldPoint); };
    for (Object* object : Renderer().ObjectsAt(worldPoint, stopsTap)) {
        // An object that is shut off lets the tap through to the next hit.
        if (!IsShutOff(*object)) return object;
    }
    return nullptr;
}

void UiEvents::Handle(const platform::InputEvent& event) {
    using enum platform::InputEvent::Type;
    const Vec2 point = Input().PointerPosition();
    switch (event.type) {
        case PointerDown: return Press(point);
        case PointerMove: return Move(point);
        case PointerUp: return Release(point);
        case Wheel: return TurnWheel(point, {event.x, event.y});
        case KeyDown:
        case Text: return Type(event);
        // No more pointer events can be counted on, so the hover, the press and any drag all end
        // here.
        case FocusLost: Hover(nullptr); return EndGesture();
        case FocusGained: return;
    }
}

void UiEvents::Press(Vec2 point) {
    // Ends a press or drag that never got its release, so its control isn't left pressed.
    EndGesture();
    m_pressPoint = point;
    m_dragSource = HitTest(point);
    m_pressed = ControlFor(m_dragSource);
    // Pressing empty space or a control that can't be selected, such as a scroll view, clears the
    // selection. OnDeselect thus runs before OnPress.
    Select(m_pressed && m_pressed->IsSelectable() ? &m_pressed->GetObject() : nullptr);
    if (m_pressed) m_pressed->OnPress(point);
}

void UiEvents::Move(Vec2 point) {
    if (m_dragSource && glm::distance(point, m_pressPoint) > kDragThreshold) OfferDrag();
    if (!m_dragged) {
        Hover(ControlFor(HitTest(point)));
    } else if (CanBeWorked(m_dragged)) {
        m_dragged->OnDrag(point);
    } else {
        // The dragged control was switched off or went away in mid-drag, so the drag ends without
        // waiting for the release.
        EndGesture();
    }
}

void UiEvents::OfferDrag() {
    const auto takesDrag = [this](Control& each) { return CanBeWorked(&each) && each.OnDragBegin(m_pressPoint); };
    // Emptying `m_dragSource` makes this a single offer for each press; if nobody accepts, the
    // press carries on and may still tap. The control gets the point of the press, not the current
    // one, so the distance moved so far isn't lost.
    m_dragged = FindUpward<Control>(std::exchange(m_dragSource, nullptr), takesDrag);
    if (m_dragged) EndPress();
}

void UiEvents::Release(Vec2 point) {
    // Kept aside because EndGesture empties `m_pressed`. Calling that first gives the control its
    // OnRelease before OnTap.
    const Ref<Control> pressed = m_pressed;
    EndGesture();
    // The pointer must be let go over the control that was pressed, and that must still be
    // workable. After a drag `pressed` is empty.
    if (pressed && pressed == ControlFor(HitTest(point))) pressed->OnTap();
}

void UiEvents::EndPress() {
    // Emptied before the call, so that OnRelease comes once for each press even if it leads back
    // here.
    if (Control* pressed = std::exchange(m_pressed, nullptr)) pressed->OnRelease();
}

void UiEvents::EndGesture() {
    m_dragSource = nullptr;
    EndPress();
    if (Control* dragged = std::exchange(m_dragged, nullptr)) dragged->OnDragEnd();
}

void UiEvents::Hover(Control* control) {
    if (control == m_hovered) return;
    if (Control* previous = std::exchange(m_hovered, control)) previous->OnHover(false);
    // Reads the member again instead of the argument, as OnHover(false) may have changed what is
    // hovered.
    if (m_hovered) m_hovered->OnHover(true);
}

void UiEvents::TurnWheel(Vec2 point, Vec2 notches) const {
    // The search is run for its effect: it offers the wheel upward and stops at the first control
    // that takes it, so a view that is being dragged passes it on.
    FindUpward<Control>(HitTest(point), [&](Control& each) { return CanBeWorked(&each) && each.OnWheel(notches); });
}

void UiEvents::Type(const platform::InputEvent& event) const {
    Control* control = ControlOn(m_selected);
    // The selection may stay on a control that has been switched off; its keys and text are then
    // dropped.
    if (!CanBeWorked(control)) return;
    if (event.type == platform::InputEvent::Type::Text) {
        control->OnText(event.text);
    } else {
        control->OnKey(event.key);
    }
}

void UiEvents::UpdateLayouts() {
    // The innermost first, since the outer ones need their sizes.
    std::ranges::stable_sort(m_layouts, std::greater(), NestingOf);
    for (Layout* layout : m_layouts) layout->Arrange();
}

}  // namespace engine
