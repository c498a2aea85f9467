#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "platform/Graphics.h"

namespace engine {

class Object;

/// Turns the scene into a draw list.
class SceneRenderer : public Service<SceneRenderer> {
public:
    /// Names the sorting layers, back to front. What lies under no canvas is drawn in the first.
    void SetSortingLayers(std::vector<std::string> layers);
    const platform::DrawList& Build();
    const platform::DrawList& LastDrawList() const;

    /// The active objects whose rectangle holds the point and that no mask cuts away there, front to back.
    std::vector<Object*> ObjectsAt(Vec2 worldPoint) const;
};

inline SceneRenderer& Renderer() {
    return SceneRenderer::Current();
}

}  // namespace engine
