#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/resources/Resources.h"

namespace engine {

SceneGraph::~SceneGraph() {
    for (Object* root : m_roots) delete root;
}

void SceneGraph::Load(std::string_view path) {
    m_pathToLoad = path;
}

void SceneGraph::KeepAcrossLoads(Object& object) {
    object.SetParent(nullptr, Keep::World);
    m_kept.emplace_back(object);
}

Object* SceneGraph::Find(std::string_view pathEnding, Among among) const {
    return FindByPathEnding(m_roots, pathEnding, among);
}

void SceneGraph::FinishLoad() {
    if (!m_pathToLoad) return;
    const std::string path = *std::exchange(m_pathToLoad, std::nullopt);
    const Template* scene = Resources().LoadTemplate(path);
    if (!scene) return;

    DestroyAllButKept();
    m_loadedPath = path;

    // Cloned outside the scene, so that no component sees the file's root above it.
    const std::unique_ptr<Object> holder = Object::CreateOutside(path);
    const std::vector<Object*> tops = std::exchange(scene->Root().Clone(holder.get()).m_children, {});
    for (Object* top : tops) top->Link(nullptr);
    Object::BringToLife(tops);
    // The old scene is gone for good now, so its pictures can go before the new scene's are loaded beside them.
    Resources().UnloadUnused();
}

void SceneGraph::DestroyAllButKept() {
    std::erase(m_kept, nullptr);
    const auto isKept = [this](Object* root) { return std::ranges::count(m_kept, root, &Ref<Object>::Get) > 0; };
    // Searched anew each time, since what is destroyed may leave others behind.
    for (auto next = m_roots.begin(); (next = std::ranges::find_if_not(m_roots, isKept)) != m_roots.end();) {
        (*next)->DestroyNow();
    }
}

void SceneGraph::Enlist(Component& component) {
    if (component.m_calls.fixedUpdate) m_fixedUpdating.emplace_back(component);
    if (component.m_calls.update) m_updating.emplace_back(component);
    if (component.m_calls.lateUpdate) m_lateUpdating.emplace_back(component);
}

void SceneGraph::RunPass(ComponentList& list, void (Component::*call)()) {
    bool sawGaps = false;
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (!component) {
            sawGaps = true;
        } else if (component->m_announcedRunning && component->m_stage == Component::Stage::Started) {
            (component->*call)();
        }
    }
    if (sawGaps) std::erase(list, nullptr);
}

void SceneGraph::RunFixedSteps(float seconds) {
    // Frame times that add up to a whole step must not miss it by a rounding error.
    constexpr double kTolerance = 1e-6;
    for (m_unsteppedTime += seconds; m_unsteppedTime + kTolerance >= FrameClock::kFixedStep;) {
        m_unsteppedTime -= FrameClock::kFixedStep;
        RunPass(m_fixedUpdating, &Component::FixedUpdate);
    }
}

void SceneGraph::RunStarts() {
    while (!m_starting.empty()) {
        for (const Ref<Component>& component : std::exchange(m_starting, {})) {
            if (component) component->RunStart();
        }
    }
}

void SceneGraph::RunUpdates() {
    RunStarts();
    RunPass(m_updating, &Component::Update);
}

void SceneGraph::RunLateUpdates() {
    RunStarts();  // What this frame has made is not drawn before it has started.
    RunPass(m_lateUpdating, &Component::LateUpdate);
}

void SceneGraph::FinishDestruction() {
    while (!m_doomed.empty() || !m_graveyard.empty()) {
        for (const Ref<Object>& object : std::exchange(m_doomed, {})) {
            if (object) object->DestroyNow();
        }
        std::exchange(m_graveyard, {}).clear();
    }
}

void SceneGraph::AnnounceFocus(bool hasFocus) {
    for (Component* component : FindAll<Component>(Among::Active)) {
        if (component->IsRunning()) component->OnFocus(hasFocus);
    }
}

void SceneGraph::Quit() {
    for (Component* component : FindAll<Component>()) {
        if (component->GetObject().IsInScene()) component->OnQuit();
    }
    m_kept.clear();
    DestroyAllButKept();
    FinishDestruction();
}

}  // namespace engine
