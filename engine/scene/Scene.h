#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Object.h"

namespace engine {

/// Owns every live object and runs the life cycle of their components.
class SceneGraph : public Service<SceneGraph> {
public:
    ~SceneGraph();

    /// Replaces the scene by the one at `path` before the next frame. The children of the file's root become the top
    /// objects. A scene that cannot be read is reported, and the old one stays.
    void Load(std::string_view path);
    /// Moves the object to the top of the scene and lets it survive every `Load`.
    void KeepAcrossLoads(Object& object);
    const std::string& LoadedPath() const { return m_loadedPath; }

    const std::vector<Object*>& Roots() const { return m_roots; }
    /// The shallowest object whose path ends that way.
    Object* Find(std::string_view pathEnding, Among among = Among::All) const;
    template <class T>
    std::vector<T*> FindAll(Among among = Among::All) const;
    template <class T>
    T* FindFirst(Among among = Among::All) const;
    int ObjectCount() const { return m_objectCount; }

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    using ComponentList = std::vector<Ref<Component>>;

    // The steps of a frame, which the engine takes.
    void FinishLoad();
    void RunFixedSteps(float seconds);
    void RunUpdates();
    void RunLateUpdates();
    void FinishDestruction();
    void AnnounceFocus(bool hasFocus);
    void Quit();

    void DestroyAllButKept();
    void RunStarts();
    void Enlist(Component& component);
    static void RunPass(ComponentList& list, void (Component::*call)());

    std::vector<Object*> m_roots;  ///< Owned.
    int m_objectCount = 0;
    std::vector<Ref<Object>> m_kept;
    std::vector<Ref<Object>> m_doomed;
    /// Destroyed objects stay here until the frame ends, since code further up the stack may still be using them.
    std::vector<std::unique_ptr<Object>> m_graveyard;

    ComponentList m_starting;
    ComponentList m_fixedUpdating;
    ComponentList m_updating;
    ComponentList m_lateUpdating;
    double m_unsteppedTime = 0;

    std::string m_loadedPath;
    std::optional<std::string> m_pathToLoad;
};

template <class T>
std::vector<T*> SceneGraph::FindAll(Among among) const {
    std::vector<T*> found;
    for (const Object* root : m_roots) root->CollectBelow(among, found);
    return found;
}

template <class T>
T* SceneGraph::FindFirst(Among among) const {
    const std::vector<T*> found = FindAll<T>(among);
    return found.empty() ? nullptr : found.front();
}

inline SceneGraph& Scene() {
    return SceneGraph::Current();
}

}  // namespace engine
