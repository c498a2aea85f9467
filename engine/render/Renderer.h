#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "platform/Graphics.h"

namespace engine {

class DrawOrder;
class Object;
class Painter;

/// Turns the scene into a draw list.
class SceneRenderer : public Service<SceneRenderer> {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Names the sorting layers, back to front. What lies under no canvas is drawn in the first. Until this is
    /// called, any name is a layer, in the order in which they are met.
    void SetSortingLayers(std::vector<std::string> layers);
    const platform::DrawList& Build();
    const platform::DrawList& LastDrawList() const { return m_list; }
    /// A list of its own, through another view, of what lies inside `only`; of everything when that is empty.
    platform::DrawList Capture(const Affine& view, std::span<const Ref<Object>> only);

    /// The active objects whose rectangle holds the point and that no mask cuts away there, front to back.
    std::vector<Object*> ObjectsAt(Vec2 worldPoint) const;
    /// The same with another test in place of the rectangle.
    std::vector<Object*> ObjectsAt(Vec2 worldPoint, const std::function<bool(const Object&)>& covers) const;

    /// Lets each effect roll dice of its own, the same in every run.
    std::uint64_t NextEffectSeed() { return ++m_effectSeeds; }

private:
    void Paint(const Affine& view, std::span<const Ref<Object>> only, platform::DrawList& list);

    std::unique_ptr<DrawOrder> m_order;
    std::unique_ptr<Painter> m_painter;
    platform::DrawList m_list;
    std::uint64_t m_effectSeeds = 0;
};

inline SceneRenderer& Renderer() {
    return SceneRenderer::Current();
}

}  // namespace engine
