#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Base of whatever a `Ref` can point at, and of whatever can own a tween or a delayed call.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked();

    /// Empties every reference taken so far.
    void ExpireRefs() { ++s_generations[m_slot]; }
    /// As `ExpireRefs`, and references taken from now on are empty too.
    void Retire();

private:
    template <class T>
    friend class Ref;

    /// Slot 0 belongs to nobody: empty references and retired objects point there.
    static inline constinit std::uint32_t* s_generations = nullptr;

    std::uint32_t m_slot = 0;
};

/// An owner that is nothing else, for work that ends sooner than the object that starts it: one level, say.
class Lifetime final : public Tracked {
public:
    /// Drops everything owned so far.
    void Renew() { ExpireRefs(); }
};

[[noreturn]] void AbortOnEmptyRef();

/// A reference that reads as empty once its object is gone. It converts to and from a plain pointer, which is what
/// functions take and return; only references are kept from one frame to the next.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : m_object(object) {
        if (!object) return;
        m_slot = static_cast<const Tracked*>(object)->m_slot;
        m_generation = Tracked::s_generations[m_slot];
    }

    template <class U>
    requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_slot != 0 && Tracked::s_generations[m_slot] == m_generation ? m_object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) AbortOnEmptyRef();
        return *object;
    }

private:
    T* m_object = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace engine
