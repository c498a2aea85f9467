#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Service.h"

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers on every machine. An empty range gives its lower bound.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    /// From `lower` up to, but never, `upper`.
    int Int(int lower, int upper) {
        if (upper <= lower) return lower;
        const auto span = static_cast<std::uint64_t>(std::int64_t{upper} - lower);
        return static_cast<int>(lower + static_cast<std::int64_t>(Next() % span));
    }

    float Float(float lower, float upper) {
        return lower + (upper - lower) * static_cast<float>(Next() >> 40) * 0x1p-24f;
    }

    /// One item of a list that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t m_state;
};

/// The game's own dice. Decoration draws from other streams, so that new art never changes a deal.
class GameRandom : public RandomStream, public Service<GameRandom> {
public:
    using RandomStream::RandomStream;
};

inline RandomStream& Random() {
    return GameRandom::Current();
}

}  // namespace engine
