#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

/// A view of the world, centred on its origin. The main camera's is what the screen shows; without one, the screen
/// shows a unit a pixel.
///
/// Fields: main, halfHeight (absent: half the screen), sees (the objects that a capture shows; absent: all).
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);
    static Camera* Main();

    float HalfHeight() const;
    void SetHalfHeight(float halfHeight);
    /// What the camera sees now, blurred, as a picture of the screen's size.
    Sprite CaptureBlurred() const;
};

/// Between logical screen pixels, counted from the top left, and the world, through the main camera.
Vec2 ScreenToWorld(Vec2 pixel);
Vec2 WorldToScreen(Vec2 point);

}  // namespace engine
