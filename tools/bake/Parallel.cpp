/*
 * Shares indexed work between the calling thread and helpers that are drawn from one count of idle
 * cores, which all calls have in common. The threads take indices from an atomic counter.
 */
#include "tools/bake/Parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {
namespace {

std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool ClaimCore() {
    if (idleCores-- > 0) return true;
    ++idleCores;
    return false;
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto runNext = [&] {
        const size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> threads;
    do {
        // Asked again before each item, so that cores freed midway still join. With 3 items and
        // `next` at 0, two helpers may start: 0 + 2 + 1 < 3 fails.
        while (next + threads.size() + 1 < count && ClaimCore()) {
            threads.emplace_back([&] {
                while (runNext()) {
                }
                ++idleCores;
            });
        }
    } while (runNext());
    ++idleCores;  // This thread only waits from here on.
    threads.clear();
    --idleCores;

    // The lowest failing index wins, whichever thread failed first.
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace bake
