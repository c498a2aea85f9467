#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

/// A local time in the form that `Platform::LocalTimeMs` has.
constexpr std::int64_t MsSinceYearOne(std::chrono::local_time<std::chrono::milliseconds> time) {
    return (time - std::chrono::local_days(std::chrono::year(1) / 1 / 1)).count();
}

}  // namespace platform
