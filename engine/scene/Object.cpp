// An object's life: joining the scene, being shown and hidden, and being destroyed.
//
// Any callback may create, destroy, move or hide anything. So each step first changes the whole tree, then collects
// the components to tell, and only then calls them; each checks for itself whether the call is still due. Plain
// pointers are safe meanwhile, because destroyed objects keep their memory until the frame ends.

#include "engine/scene/Object.h"

#include "engine/scene/Scene.h"

namespace engine {

Object& Object::Create(std::string name, Object* parent) {
    return Place(CreateOutside(std::move(name)), parent);
}

std::unique_ptr<Object> Object::CreateOutside(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

Object::~Object() {
    Retire();
    for (Object* child : m_children) delete child;
}

Object& Object::Place(std::unique_ptr<Object> tree, Object* parent) {
    Object& root = *tree.release();
    root.Link(parent);
    if (!parent || parent->IsInScene()) {
        BringToLife({&root});
    } else if (parent->m_residence == Residence::Gone) {
        root.Bury();
    }
    return root;
}

void Object::BringToLife(const std::vector<Object*>& trees) {
    std::vector<Component*> components;
    for (Object* tree : trees) tree->EnterScene(components);
    for (Component* component : components) component->RunOnCreate();
    for (Component* component : components) component->AnnounceRunning();
}

void Object::EnterScene(std::vector<Component*>& entered) {
    m_residence = Residence::Scene;
    m_activeInScene = ShouldBeActiveInScene();
    ++Scene().m_objectCount;
    for (const auto& component : m_components) entered.push_back(component.get());
    for (Object* child : m_children) child->EnterScene(entered);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_object = this;
    if (m_residence == Residence::Gone) attached.Retire();
    attached.RunOnCreate();
    attached.AnnounceRunning();
    return attached;
}

void Object::CopyFieldsFrom(const Object& original) {
    m_placement = original.m_placement;
    InvalidateWorld();
    SetActive(original.m_active);
}

void Object::SetActive(bool active) {
    m_active = active;
    RefreshActive();
}

bool Object::ShouldBeActiveInScene() const {
    return m_active && IsInScene() && !m_dying && (!m_parent || m_parent->m_activeInScene);
}

void Object::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->AnnounceRunning();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    if (m_activeInScene == ShouldBeActiveInScene()) return;
    m_activeInScene = !m_activeInScene;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (Object* child : m_children) child->SpreadActive(affected);
}

void Object::Destroy() {
    Scene().m_doomed.emplace_back(this);
}

void Object::DestroyNow() {
    const bool ownedByCaller = !m_parent && !IsInScene();
    if (m_dying || ownedByCaller) return;
    m_dying = true;
    RefreshActive();
    while (RunOnDestroyBelow()) continue;
    if (m_residence == Residence::Gone) return;  // A callback destroyed something above.

    Unlink();
    Bury();
    Scene().m_graveyard.emplace_back(this);
}

/// Returns whether there was anybody left to tell, for a callback may move others in.
bool Object::RunOnDestroyBelow() {
    std::vector<Component*> untold = GetAllBelow<Component>();
    std::erase_if(untold, [](const Component* each) { return each->m_stage == Component::Stage::Destroyed; });
    for (Component* component : untold) {
        if (component->GetObject().IsInside(*this)) component->RunOnDestroy();
    }
    return !untold.empty();
}

void Object::Bury() {
    if (IsInScene()) --Scene().m_objectCount;
    m_residence = Residence::Gone;
    m_dying = true;
    Retire();
    for (const auto& component : m_components) component->Retire();
    for (Object* child : m_children) child->Bury();
}

void Object::DestroyChildrenNow() {
    for (Object* child : std::vector(m_children)) {
        if (child->m_parent == this) child->DestroyNow();
    }
}

}  // namespace engine
