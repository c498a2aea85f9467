/*
 * Stores where HUD elements rest and slides them to offsets from there, one axis at a time. Record
 * has to come first, while the elements are at rest, because Slide refuses an element it does not
 * know.
 */
#include "core/board/HudPlaces.h"

#include "core/util/Assert.h"
#include "engine/scene/Object.h"

using engine::Object;
using engine::Tween;
using engine::Vec2;

void HudPlaces::Record(std::initializer_list<const Object*> elements) {
    for (const Object* element : elements) m_places[element].rest = element->AnchoredPosition();
}

// For an element that was not recorded this asserts and falls back to its present position.
Vec2 HudPlaces::Rest(const Object& element) const {
    const auto found = m_places.find(&element);
    return myassert(found != m_places.end()) ? found->second.rest : element.AnchoredPosition();
}

Tween HudPlaces::SlideX(Object& element, float offset, float time, float delay, engine::Ease ease) {
    return Slide(element, 0, offset, time, delay, ease);
}

Tween HudPlaces::SlideY(Object& element, float offset, float time, float delay, engine::Ease ease) {
    return Slide(element, 1, offset, time, delay, ease);
}

void HudPlaces::Stop(const Object& element) {
    if (const auto found = m_places.find(&element); found != m_places.end()) found->second.slide.Cancel();
}

Tween HudPlaces::Slide(Object& element, int axis, float offset, float time, float delay, engine::Ease ease) {
    const auto found = m_places.find(&element);
    if (!myassert(found != m_places.end())) return {};
    Place& place = found->second;
    // Measured from the rest position, so repeated calls do not add up: a rest of 40 and an offset
    // of 150 give 190 every time.
    const float target = place.rest[axis] + offset;
    const auto put = [&element, axis](float value) {
        // The position is read afresh at each step, so movement along the other axis is kept.
        Vec2 position = element.AnchoredPosition();
        position[axis] = value;
        element.SetAnchoredPosition(position);
    };

    // An earlier slide with a longer delay would have the last word.
    place.slide.Cancel();
    // An immediate move ignores the delay as well.
    if (time == 0) {
        put(target);
    } else {
        place.slide = Tween::For(element).Value(element.AnchoredPosition()[axis], target, time, put);
        place.slide.Delay(delay).Ease(ease);
    }
    return place.slide;
}
