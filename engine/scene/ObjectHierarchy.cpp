// Parents, the order of children, and searches by name.

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Compares whole names from the end upwards: "shop/icon" needs an object "icon" whose parent
// matches "shop".
bool PathEndsWith(const Object& object, std::string_view ending) {
    if (ending == object.Name()) return true;
    const std::size_t slash = ending.rfind('/');
    return slash != std::string_view::npos && ending.substr(slash + 1) == object.Name() && object.Parent() &&
           PathEndsWith(*object.Parent(), ending.substr(0, slash));
}

}  // namespace

std::string Object::Path() const {
    return m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

// Null for a root outside the scene, which stands in no list.
std::vector<Object*>* Object::Siblings() const {
    if (m_parent) return &m_parent->m_children;
    return IsInScene() ? &Scene().m_roots : nullptr;
}

void Object::Link(Object* parent) {
    m_parent = parent;
    (parent ? parent->m_children : Scene().m_roots).push_back(this);
    InvalidateWorld();
}

void Object::Unlink() {
    // Siblings depends on the parent and the residence, so the entry has to go before either
    // changes.
    std::erase(*Siblings(), this);
    m_parent = nullptr;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == m_parent || m_dying) return;
    if (parent && parent->m_residence == Residence::Gone) return DestroyNow();
    // Moves stay within the scene or outside it. No parent means the top of the scene, so only
    // objects already there qualify.
    const bool staysOnItsSide = parent ? parent->m_residence == m_residence : IsInScene();
    if (!Siblings() || !staysOnItsSide || (parent && parent->IsInside(*this))) {
        LogError("{} cannot be moved under {}", Path(), parent ? parent->Path() : "the scene");
        return;
    }

    // Taken before the move, while the old parent still determines it.
    const WorldPose pose = GetWorldPose();
    Unlink();
    Link(parent);
    if (keep == Keep::World) SetWorldPose(pose);
    // Comes last because its callbacks may move or destroy this object.
    RefreshActive();
}

int Object::SiblingIndex() const {
    const std::vector<Object*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>* siblings = Siblings();
    if (!siblings) return;
    std::erase(*siblings, this);
    // The size is taken after the removal: of four siblings three remain, so index 9 becomes 3,
    // the end.
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : m_children) {
        if (child->m_name == path) return child;
        // Only a path with a slash gets past this line. If the rest is not found below this child,
        // a later sibling of the same name gets its turn.
        if (child->m_name != path.substr(0, slash)) continue;
        if (Object* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::FindBelow(std::string_view pathEnding) const {
    return FindByPathEnding(m_children, pathEnding, Among::All);
}

Object* FindByPathEnding(std::vector<Object*> trees, std::string_view pathEnding, Among among) {
    std::vector<Object*>& queue = trees;
    // Children join the end of the queue, so shallower objects are tested first. The index stays
    // good when the insertion reallocates the vector, where an iterator would not.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Object* object = queue[next];
        // Skipping the object also leaves out its children, so everything below an inactive one is
        // passed over.
        if (among == Among::Active && !object->IsActive()) continue;
        if (PathEndsWith(*object, pathEnding)) return object;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

}  // namespace engine
