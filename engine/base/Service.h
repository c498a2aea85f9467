#pragma once

namespace engine {

/// A part of the running engine that any code may reach, through the accessor that its header declares. The `Engine`
/// owns one of each, and one engine runs at a time.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Current() { return static_cast<T&>(*s_current); }

protected:
    Service() { s_current = this; }
    ~Service() { s_current = nullptr; }

private:
    static inline Service* s_current = nullptr;
};

}  // namespace engine
