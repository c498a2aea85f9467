#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/data/MacroValue.h"

namespace engine::macro {

/// The functions that an expression can call. One instance serves one expansion, since it counts the random draws.
class Functions {
public:
    /// `expression` is the text that holds the call. Each such text has a random sequence of its own, so that an edit
    /// in one corner of a file does not reshuffle the rest.
    Value Call(std::string_view name, std::span<const Value> arguments, std::string_view expression);

private:
    double DrawFraction(std::string_view expression);

    std::unordered_map<uint64_t, uint64_t> m_draws;
};

}  // namespace engine::macro
