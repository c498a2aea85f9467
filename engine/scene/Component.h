#pragma once

#include <concepts>
#include <functional>
#include <memory>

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

    /// The field table of its class; null until the template system has set it.
    const ComponentType* Type() const { return m_type; }
    void SetType(const ComponentType* type) { m_type = type; }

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
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    /// The program is ending; the whole scene still stands.
    virtual void OnQuit() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class SceneGraph;
    template <class T>
    friend std::unique_ptr<T> MakeComponent();

    enum class Stage : unsigned char { Made, Creating, Created, Started, Destroyed };

    /// The passes that the class overrides, which are the only ones that the scene spends time on.
    struct Calls {
        bool fixedUpdate = true;
        bool update = true;
        bool lateUpdate = true;
    };

    void RunOnCreate();
    /// Calls `OnEnable` or `OnDisable` if `IsRunning` is no longer what the component was last told.
    void AnnounceRunning();
    void RunStart();
    void RunOnDestroy();

    Object* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    Calls m_calls;
    Stage m_stage = Stage::Made;
    bool m_enabled = true;
    bool m_announcedRunning = false;
};

// An override has its own class in its type; one that is private cannot be named, and so is not lacking either.
template <class T>
concept LacksFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept LacksUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept LacksLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;

/// A component for `Object::Attach`. The passes that its class does not override will skip it.
template <class T>
std::unique_ptr<T> MakeComponent() {
    auto made = std::make_unique<T>();
    static_cast<Component&>(*made).m_calls = {!LacksFixedUpdate<T>, !LacksUpdate<T>, !LacksLateUpdate<T>};
    return made;
}

}  // namespace engine
