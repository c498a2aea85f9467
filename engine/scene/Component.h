#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
struct ComponentType;
template <class T>
class Fields;

/// Behaviour or content attached to a scene object. A component that templates use declares
/// `static void Describe(Fields<T>&)` and is named once in `ENGINE_COMPONENT`.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *m_object; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene.
    bool IsRunning() const;

    /// Calls back after `delay` seconds of scaled time, unless this component is gone by then. Hiding the object or
    /// cancelling its tweens does not stop it.
    Tween After(float delay, std::function<void()> call) const;

    /// Once, when the object has joined the scene, shown or not, with all fields and references of its template set.
    virtual void OnCreate() {}
    /// Whenever `IsRunning` changes; never before `OnCreate`.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// The three passes run in the order in which the components were created.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnFocus(bool /*hasFocus*/) {}
    /// The program is ending; the whole scene still stands.
    virtual void OnQuit() {}
    virtual void OnDestroy() {}

private:
    Object* m_object = nullptr;
    bool m_enabled = true;
};

}  // namespace engine
