#pragma once

#include <filesystem>
#include <string>

namespace bake {

struct BakeOptions {
    std::filesystem::path sourceFolder;
    std::filesystem::path outputFolder;
    /// Only sources whose path starts with this are looked at.
    std::string only = {};
};

struct BakeResult {
    int baked = 0;
    int failed = 0;
};

/// Brings the output folder up to date with the sources. Progress and errors go to the log.
BakeResult Bake(const BakeOptions& options);

}  // namespace bake
