/*
 * Keeps a list of the main cameras that are enabled and derives from the newest one the transform
 * between world and screen. Both point conversions and the blurred capture go through ViewOf, so
 * they agree on centre and zoom.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Fields.h"
#include "platform/Platform.h"

namespace engine {
namespace {

/// The running main cameras, of which the newest counts.
std::vector<Ref<Camera>> g_mainCameras;

}  // namespace

ENGINE_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("main", &Camera::m_main).Add("halfHeight", &Camera::m_halfHeight).Add("sees", &Camera::m_sees);
}

Camera* Camera::Main() {
    return g_mainCameras.empty() ? nullptr : g_mainCameras.back().Get();
}

void Camera::OnEnable() {
    if (m_main) g_mainCameras.emplace_back(this);
}

void Camera::OnDisable() {
    // Entries whose camera is gone are dropped too. The camera enabled before this one, if any,
    // becomes the main one again.
    std::erase_if(g_mainCameras, [this](const Camera* camera) { return !camera || camera == this; });
}

float Camera::HalfHeight() const {
    return m_halfHeight > 0 ? m_halfHeight : ScreenSize().y / 2;
}

void Camera::SetHalfHeight(float halfHeight) {
    m_halfHeight = halfHeight;
}

Sprite Camera::CaptureBlurred() const {
    const platform::DrawList list = Renderer().Capture(ViewOf(this), m_sees);
    return Sprite::FromTexture("blurred", Device().GetGraphics().RenderBlurred(list), ScreenSize());
}

Affine ViewOf(const Camera* camera) {
    const Vec2 center = ScreenSize() / 2.0f;
    // World y points up and screen y down, hence the negative y axis below. On a screen 800 high,
    // a half height of 200 gives a zoom of 2, and the world point (0, 100) lands at y = 400 - 200
    // = 200.
    const float zoom = camera ? center.y / camera->HalfHeight() : 1;
    return {{zoom, 0}, {0, -zoom}, center};
}

Vec2 ScreenToWorld(Vec2 pixel) {
    return ViewOf(Camera::Main()).Inverse() * pixel;
}

Vec2 WorldToScreen(Vec2 point) {
    return ViewOf(Camera::Main()) * point;
}

}  // namespace engine
