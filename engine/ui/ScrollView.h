#pragma once

#include "engine/base/Math.h"
#include "engine/ui/Control.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

/// Lets its content, an object below it, be dragged, flung and wheeled inside its object's rectangle. A drag that
/// starts on a button cancels the click. Content smaller than the view rests where its pivot says.
///
/// Fields: content, horizontal, vertical, inertia (true), elastic (true), scrollbar. With neither direction named it
/// scrolls both ways.
class ScrollView : public Control {
public:
    static void Describe(Fields<ScrollView>& fields);

    Object* Content() const;
    void SetContent(Object* content);
    /// From 0, at the left or lower end, to 1; beyond while the content is pulled past an end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { m_velocity = Vec2(0); }

    void OnDisable() override;
    void Update() override;

    bool IsSelectable() const override { return false; }
    bool OnDragBegin(Vec2 start) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { m_isDragging = false; }
    bool OnWheel(Vec2 notches) override;

private:
    /// In the view's units. An offset is how far the view's lower left corner lies inside the content.
    struct Travel {
        Vec2 offset{0};
        Vec2 range{0};
        /// Of the space that the content is placed in.
        Vec2 scale{1};

        Vec2 Clamp(Vec2 wanted) const { return glm::clamp(wanted, Vec2(0), range); }
    };

    Travel Measure() const;
    bool Scrolls(int axis) const;
    void ScrollTo(Vec2 offset);
    void TrackVelocity(float seconds);
    void Coast(float seconds);
    void UpdateScrollbar();

    Ref<Object> m_content;
    Ref<Scrollbar> m_scrollbar;
    bool m_horizontal = false;
    bool m_vertical = false;
    bool m_inertia = true;
    bool m_elastic = true;

    bool m_isDragging = false;
    /// The point of the content that the pointer holds.
    Vec2 m_grip{0};
    Vec2 m_lastOffset{0};
    Vec2 m_velocity{0};
};

}  // namespace engine
