/*
 * Builds a copy of an object tree outside the scene and then hands it to Place with the new
 * parent. While the shape is built, originals and copies are paired in a CloneMap, which is sorted
 * once so that references can be looked up by address. Object::Clone makes a new Cloner for each
 * tree, as the map and the component list are not cleared.
 */
#include <algorithm>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/templates/FieldTable.h"

namespace engine {
namespace {

/// Copies a tree's shape first and its components' fields afterwards, when every reference has a copy to lead to.
class Cloner {
public:
    std::unique_ptr<Object> Clone(const Object& original) {
        std::unique_ptr<Object> copy = Object::CreateOutside(original.Name());
        CopyShape(original, *copy);
        m_map.Seal();
        // The type is taken from the copy, where AddTo has set it. The original may have none.
        for (const auto& [from, to] : m_components) to->Type()->fields.Copy(to, from, m_map);
        return copy;
    }

private:
    struct ComponentPair {
        Component* original;
        Component* copy;
    };

    void CopyShape(const Object& original, Object& copy) {
        copy.CopyFieldsFrom(original);
        m_map.Add(original, copy);
        for (const auto& component : original.Components()) AddComponent(*component, copy);
        for (const Object* child : original.Children()) CopyShape(*child, Object::Create(child->Name(), &copy));
    }

    void AddComponent(Component& original, Object& object) {
        const ComponentType* type = FindComponentType(original);
        // The component is left out of the copy, and copied references to it keep leading to the
        // original.
        if (!type) {
            return LogError("{}: {} cannot be cloned without ENGINE_COMPONENT", original.GetObject().Path(),
                            typeid(original).name());
        }
        Component& copy = type->AddTo(object);
        // PropertyField has no Copy of its own, so a flag behind a getter and a setter is carried
        // over here.
        copy.SetEnabled(original.IsEnabled());
        m_map.Add(original, copy);
        m_components.push_back({&original, &copy});
    }

    CloneMap m_map;
    std::vector<ComponentPair> m_components;
};

}  // namespace

void CloneMap::Seal() {
    std::ranges::sort(m_pairs, {}, &Pair::original);
}

// The binary search needs the order that Seal makes. Null means that the original is not part of
// the tree.
Tracked* CloneMap::Find(const Tracked& original) const {
    const auto found = std::ranges::lower_bound(m_pairs, &original, {}, &Pair::original);
    return found != m_pairs.end() && found->original == &original ? found->copy : nullptr;
}

Object& Object::Clone(Object* parent) const {
    return Place(Cloner().Clone(*this), parent);
}

}  // namespace engine
