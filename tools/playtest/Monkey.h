#pragma once

#include <cstdint>

namespace playtest {

class Driver;

/// Taps, drags and changes focus at random, several times a second and mostly on things that react. Good moves are
/// mixed in, so that levels get somewhere, and it never waits for one thing to end before it starts the next.
void RunMonkey(Driver& driver, double seconds, std::uint64_t seed);

}  // namespace playtest
