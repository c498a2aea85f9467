#pragma once

#include <filesystem>

/// Where a test program finds its files, whatever folder it is started from.
inline std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

inline std::filesystem::path BakedResources() {
    return BuildFolder() / "resources";
}

inline std::filesystem::path SourceFolder() {
    return BuildFolder() / "sources";
}
