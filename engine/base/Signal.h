#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// A list of listeners, each of which is called only while its owner lives.
template <class... Args>
class Signal {
public:
    void Add(const Tracked& owner, std::function<void(Args...)> call) {
        m_listeners.push_back({&owner, std::move(call)});
    }
    void Clear() { m_listeners.clear(); }

    void Emit(Args... args) const {
        const auto listeners = m_listeners;  // A listener may well change the list.
        for (const Listener& listener : listeners) {
            if (listener.owner) listener.call(args...);
        }
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> m_listeners;
};

}  // namespace engine
