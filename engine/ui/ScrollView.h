#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A track with a handle that shows, and drags, the position of a scroll view.
///
/// Fields: handle, vertical.
class Scrollbar : public Component {
public:
    static void Describe(Fields<Scrollbar>& fields);

    /// The handle's share of the track.
    float HandleSize() const;
    void SetHandleSize(float share);
};

/// Lets its content be dragged, flung and wheeled inside its object's rectangle. A drag that starts on a button
/// cancels the click.
///
/// Fields: content, horizontal, vertical, inertia (true), elastic (true), scrollbar.
class ScrollView : public Component {
public:
    static void Describe(Fields<ScrollView>& fields);

    Object* Content() const;
    void SetContent(Object* content);
    /// From 0, at the left or lower end, to 1.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement();
    bool IsDragging() const;
};

}  // namespace engine
