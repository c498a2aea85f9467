#pragma once

#include <optional>

#include "core/app/BuildSettings.h"
#include "engine/Engine.h"

namespace platform {
class AdSdk;
class Analytics;
class Attribution;
}  // namespace platform

/// The services outside the device that the game talks to. They outlive it.
struct OutsideServices {
    platform::AdSdk& ads;
    platform::Analytics& analytics;
    platform::Attribution& attribution;
};

/// One run of Quendrix, from its first scene to quitting. Whoever makes it runs the engine's frames.
class Game {
public:
    Game(platform::Platform& device, OutsideServices services, BuildSettings settings);
    ~Game();

    engine::Engine& GetEngine() { return *m_engine; }

    /// Of the game that is running.
    static const BuildSettings& Settings() { return s_running->m_settings; }
    static const OutsideServices& Services() { return s_running->m_services; }

private:
    static inline Game* s_running = nullptr;

    OutsideServices m_services;
    BuildSettings m_settings;
    std::optional<engine::Engine> m_engine;
};
