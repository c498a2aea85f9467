/*
 * Moves a component through its stages and tells it when it starts or stops running. Creation
 * comes first, then AnnounceRunning compares the present state with the last one told, and
 * RunStart follows only while the component runs.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    AnnounceRunning();
}

bool Component::IsRunning() const {
    return m_enabled && m_object && m_object->IsActiveInScene();
}

Tween Component::After(float delay, std::function<void()> call) const {
    return engine::After(*this, delay, std::move(call));
}

void Component::RunOnCreate() {
    if (m_stage != Stage::Made || !m_object->IsInScene() || m_object->m_dying) return;
    m_stage = Stage::Creating;
    Scene().Enlist(*this);
    OnCreate();
    // OnCreate may have destroyed this component, and that stage must not be overwritten.
    if (m_stage == Stage::Creating) m_stage = Stage::Created;
}

void Component::AnnounceRunning() {
    const bool isAlive = m_stage == Stage::Created || m_stage == Stage::Started;
    if (!isAlive || IsRunning() == m_announcedRunning) return;
    // Flipped before the callbacks, so that a nested SetEnabled compares with the new state.
    m_announcedRunning = !m_announcedRunning;
    if (!m_announcedRunning) {
        OnDisable();
        return;
    }
    if (m_stage == Stage::Created) Scene().m_starting.emplace_back(this);
    OnEnable();
}

void Component::RunStart() {
    if (m_stage != Stage::Created || !m_announcedRunning) return;
    m_stage = Stage::Started;
    Start();
}

void Component::RunOnDestroy() {
    AnnounceRunning();
    const Stage stage = std::exchange(m_stage, Stage::Destroyed);
    if (stage != Stage::Made && stage != Stage::Destroyed) OnDestroy();
}

}  // namespace engine
