#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace bake {

/// What a job read and wrote when it last ran. It names neither the source folder nor the output folder, so both can
/// be moved or copied.
struct Stamp {
    /// Raise this with any change to the baker that alters what it writes: all older stamps then count as out of date.
    static constexpr int kBakerVersion = 2;

    static Stamp Parse(std::string_view text);
    std::string Text() const;

    /// 0 for a job that failed or never ran.
    int version = 0;
    std::map<std::string, uint64_t> inputs;
    std::set<std::string> outputs;
};

}  // namespace bake
