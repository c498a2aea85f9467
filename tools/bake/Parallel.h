#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with each index below `count`, on this thread and on as many others as there are idle cores. Calls may
/// nest: one large sheet then spreads over the cores that other jobs leave free. The first exception is passed on.
void ParallelFor(size_t count, const std::function<void(size_t index)>& work);

}  // namespace bake
