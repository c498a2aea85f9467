/*
 * Collects the reset callbacks of per-run variables and runs them in the order they were
 * registered.
 */
#include "core/app/PerRun.h"

#include <vector>

namespace per_run {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, because variables in other files register during static initialisation.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace per_run
