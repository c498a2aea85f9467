#pragma once

#include <initializer_list>
#include <map>

#include "engine/tween/Tween.h"

/// Where the elements of a HUD rest, and their slides away from there and back. An element makes one slide at a time,
/// which cancelling its other tweens does not stop.
class HudPlaces {
public:
    /// Takes the present anchored positions for the rest positions.
    void Record(std::initializer_list<const engine::Object*> elements);
    bool IsEmpty() const { return m_places.empty(); }
    engine::Vec2 Rest(const engine::Object& element) const;

    /// To `offset` away from the rest position, along one axis; at once when `time` is 0.
    engine::Tween SlideX(engine::Object& element, float offset, float time, float delay, engine::Ease ease);
    engine::Tween SlideY(engine::Object& element, float offset, float time, float delay, engine::Ease ease);
    void Stop(const engine::Object& element);

private:
    struct Place {
        engine::Vec2 rest{0};
        engine::Tween slide;
    };

    engine::Tween Slide(engine::Object& element, int axis, float offset, float time, float delay, engine::Ease ease);

    /// The keys are only compared.
    std::map<const engine::Object*, Place> m_places;
};
