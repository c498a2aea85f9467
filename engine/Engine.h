#pragma once

#include <memory>
#include <span>

#include "engine/base/Math.h"
#include "platform/Input.h"

namespace platform {
class Platform;
struct DrawList;
}  // namespace platform

namespace engine {

/// Owns the engine's services and runs them frame by frame. One exists at a time.
class Engine {
public:
    explicit Engine(platform::Platform& platform);
    /// Tells every component `OnQuit`, then destroys the scene.
    ~Engine();

    /// Runs one frame that lasted `seconds`, up to its draw list. Without focus it only listens to the events.
    void RunFrame(float seconds, std::span<const platform::InputEvent> events = {});
    /// As `RunFrame` without the draw list, for runs that nobody watches.
    void Simulate(float seconds, std::span<const platform::InputEvent> events = {});
    const platform::DrawList& BuildDrawList();
    /// Hands the latest draw list to the screen.
    void Present();

    const platform::DrawList& LastDrawList() const;

private:
    struct Services;

    void Handle(const platform::InputEvent& event);
    void Advance(float seconds);

    std::unique_ptr<Services> m_services;
    bool m_hasFocus = true;
};

/// The platform of the running engine.
platform::Platform& Device();

/// The logical screen's size. The world's origin is its centre, with y up.
Vec2 ScreenSize();

}  // namespace engine
