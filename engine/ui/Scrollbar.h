#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/ui/Control.h"

namespace engine {

class ScrollView;

/// A track with a handle that shows, and drags, the position of a scroll view. The handle's parent is the track.
///
/// Fields: handle, vertical.
class Scrollbar : public Control {
public:
    static void Describe(Fields<Scrollbar>& fields);

    /// The handle's share of the track.
    float HandleSize() const { return m_handleSize; }
    /// Holds until the view or its content changes size.
    void SetHandleSize(float share);
    /// Shows the position of `view`, which sees that share of its content.
    void Follow(ScrollView& view, Vec2 visibleShare);

    bool IsSelectable() const override { return false; }
    void OnPress(Vec2 point) override;
    bool OnDragBegin(Vec2 /*start*/) override { return true; }
    void OnDrag(Vec2 point) override;

private:
    int Axis() const { return m_vertical ? 1 : 0; }
    float HandleStart() const { return m_position * (1 - m_handleSize); }
    /// From 0 to 1 along the track.
    float TrackShareAt(Vec2 point) const;
    void PlaceHandle();

    Ref<Object> m_handle;
    bool m_vertical = false;

    Ref<ScrollView> m_view;
    std::optional<float> m_visibleShare;
    float m_handleSize = 1;
    float m_position = 0;
    /// From the handle's start to where the pointer holds it, as a share of the track.
    float m_grip = 0;
};

}  // namespace engine
