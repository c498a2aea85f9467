#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include "tools/bake/Files.h"

namespace bake {

/// The folder of authored files. Paths are relative to it; an absolute one names a file of an installed package.
class Sources {
public:
    explicit Sources(fs::path folder);

    const std::vector<std::string>& Files() const { return m_files; }
    fs::path Locate(std::string_view path) const { return m_folder / path; }

    /// The file with this path in any letter case, or null.
    const std::string* Find(std::string_view path) const;

    /// The hash of a file's content when it was first asked for; 0 if there is no such file. Safe on any thread.
    uint64_t HashOf(const std::string& path) const;

private:
    fs::path m_folder;
    std::vector<std::string> m_files;
    std::map<std::string, std::string> m_byLowerCase;
    mutable std::map<std::string, uint64_t> m_hashes;
    mutable std::mutex m_hashesMutex;
};

}  // namespace bake
