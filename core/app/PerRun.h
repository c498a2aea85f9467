#pragma once

#include <functional>
#include <memory>

/// Shared state that belongs to one run of the game. Tests and tools start many runs in one process, and each has to
/// begin as a new program would.
namespace per_run {

void OnReset(std::function<void()> reset);
void ResetAll();

}  // namespace per_run

/// Declares a variable that starts every run with the given value: `inline bool& gStoryMode = PerRun(false);`
template <class T>
T& PerRun(T initial = {}) {
    const auto value = std::make_shared<T>(initial);
    per_run::OnReset([value, initial] { *value = initial; });
    return *value;
}
