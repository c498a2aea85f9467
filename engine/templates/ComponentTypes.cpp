/*
 * Keeps the known component classes and finds them by template name or by C++ class.
 * AddComponentType fills the registry, and AddTo makes a component, marks it with its type and
 * attaches it to an object. The types are held by pointer, so their addresses stay valid while the
 * registry grows.
 */
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/templates/Fields.h"

namespace engine {
namespace {

struct Registry {
    // The keys are views of the names inside the types that byClass owns, so a type must not be
    // renamed or removed alone.
    std::map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byClass;
};

/// Made on first use, since components register while the program starts.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Component& ComponentType::AddTo(Object& object) const {
    std::unique_ptr<Component> component = create();
    component->SetType(this);
    return object.Attach(std::move(component));
}

ComponentType& AddComponentType(std::string_view name, const std::type_info& type, ComponentType::Factory create) {
    std::unique_ptr<ComponentType>& added = TheRegistry().byClass[type];
    if (!added) added = std::make_unique<ComponentType>(std::string(name), create);
    // When a name is taken, the first class keeps it, and the second can be found only by its
    // class.
    if (!TheRegistry().byName.emplace(added->name, added.get()).second) LogError("two components are named {}", name);
    Fields<Component>(added->fields).AddProperty("enabled", &Component::IsEnabled, &Component::SetEnabled);
    return *added;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const ComponentType* FindComponentType(const Component& component) {
    if (component.Type()) return component.Type();
    // A component that AddTo did not make carries no type, so its dynamic class is looked up
    // instead.
    const auto found = TheRegistry().byClass.find(typeid(component));
    return found == TheRegistry().byClass.end() ? nullptr : found->second.get();
}

}  // namespace engine
