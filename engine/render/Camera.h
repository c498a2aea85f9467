#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

/// A view of the world, centred on the world's origin. The main camera's is what the screen shows; without one, the
/// screen shows a unit a pixel.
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

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_main = false;
    float m_halfHeight = 0;
    std::vector<Ref<Object>> m_sees;
};

/// Maps the world to logical screen pixels, counted from the top left. `camera` may be null.
Affine ViewOf(const Camera* camera);

/// Between logical screen pixels, counted from the top left, and the world, through the main camera.
Vec2 ScreenToWorld(Vec2 pixel);
Vec2 WorldToScreen(Vec2 point);

}  // namespace engine
