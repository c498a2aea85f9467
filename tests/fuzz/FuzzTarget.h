#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/headless/HeadlessPlatform.h"

// What every fuzz target shares. A reader may log as much as it likes about bad input, but the log is kept quiet, or
// it would cost more time than the reading.

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Quiet() {
    static const bool quiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
}

/// For readers that reach the running engine: a headless one, on the game's own resources, started once.
inline void StartEngine() {
    static platform::HeadlessPlatform device({.resources = "resources"});
    static engine::Engine running(device);
}

}  // namespace fuzz
