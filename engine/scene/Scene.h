#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Object.h"

namespace engine {

/// Owns every live object and runs the life cycle of their components.
class SceneGraph : public Service<SceneGraph> {
public:
    /// Replaces the scene by the one at `path` before the next frame. The children of the file's root become the top
    /// objects. A scene that cannot be read is reported, and the old one stays.
    void Load(std::string_view path);
    /// Moves the object to the top of the scene and lets it survive every `Load`.
    void KeepAcrossLoads(Object& object);
    const std::string& LoadedPath() const;

    const std::vector<Object*>& Roots() const;
    /// The shallowest object whose path ends that way.
    Object* Find(std::string_view pathEnding, Among among = Among::All) const;
    template <class T>
    std::vector<T*> FindAll(Among among = Among::All) const;
    template <class T>
    T* FindFirst(Among among = Among::All) const;
    int ObjectCount() const;
};

inline SceneGraph& Scene() {
    return SceneGraph::Current();
}

}  // namespace engine
