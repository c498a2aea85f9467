/*
 * Paints the scene's graphics into draw lists and finds the objects under a point. Both walk the
 * same DrawOrder, which is first filled for the purpose at hand, so what is found agrees with what
 * is drawn. Build reuses the member list, while Capture fills one of its own and leaves
 * LastDrawList as it was.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"

namespace engine {

SceneRenderer::SceneRenderer() : m_order(std::make_unique<DrawOrder>()), m_painter(std::make_unique<Painter>()) {}

// Defined here because the unique_ptr members can delete DrawOrder and Painter only where those
// types are complete.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::SetSortingLayers(std::vector<std::string> layers) {
    m_order->SetLayers(std::move(layers));
}

const platform::DrawList& SceneRenderer::Build() {
    Paint(ViewOf(Camera::Main()), {}, m_list);
    return m_list;
}

platform::DrawList SceneRenderer::Capture(const Affine& view, std::span<const Ref<Object>> only) {
    platform::DrawList list;
    Paint(view, only, list);
    return list;
}

void SceneRenderer::Paint(const Affine& view, std::span<const Ref<Object>> only, platform::DrawList& list) {
    m_order->CollectGraphics(view, only);
    m_painter->Begin(list, view);
    m_order->ForEach([this](const DrawOrder::Entry& entry) {
        const Color tint = entry.graphic->Tint();
        // The alphas multiply: a tint of 0.5 in a group of 0.5 draws at 0.25.
        m_painter->Aim(entry.object->LocalToWorld(), tint.WithAlpha(tint.a * entry.alpha), entry.clip);
        entry.graphic->Draw(*m_painter);
    });
    m_painter->End();
}

std::vector<Object*> SceneRenderer::ObjectsAt(Vec2 worldPoint) const {
    return ObjectsAt(worldPoint, [&](const Object& object) { return object.ContainsWorldPoint(worldPoint); });
}

std::vector<Object*> SceneRenderer::ObjectsAt(Vec2 worldPoint, const std::function<bool(const Object&)>& covers) const {
    std::vector<Object*> found;
    m_order->CollectObjects();
    m_order->ForEach([&](const DrawOrder::Entry& entry) {
        if (entry.clip && !entry.clip->Contains(worldPoint)) return;
        if (covers(*entry.object)) found.push_back(entry.object);
    });
    // The walk runs in drawing order, back to front, so reversing it puts the topmost object
    // first.
    std::ranges::reverse(found);
    return found;
}

}  // namespace engine
