/*
 * Answers look-ups from a file list taken once at construction, and keeps content hashes from
 * their first use on.
 */
#include "tools/bake/Sources.h"

#include "engine/data/Words.h"

namespace bake {

Sources::Sources(fs::path folder) : m_folder(std::move(folder)), m_files(ListFiles(m_folder)) {
    // Of paths that differ only in case, the first listed stays, since emplace leaves an existing
    // key alone.
    for (const std::string& file : m_files) m_byLowerCase.emplace(engine::LowerCase(file), file);
}

const std::string* Sources::Find(std::string_view path) const {
    const auto found = m_byLowerCase.find(engine::LowerCase(path));
    return found == m_byLowerCase.end() ? nullptr : &found->second;
}

uint64_t Sources::HashOf(const std::string& path) const {
    // Held while reading too, so no file is hashed twice.
    const std::scoped_lock lock(m_hashesMutex);
    if (const auto known = m_hashes.find(path); known != m_hashes.end()) return known->second;
    const fs::path file = Locate(path);
    const uint64_t hash = fs::is_regular_file(file) ? std::hash<std::string>()(ReadFile(file)) : 0;
    return m_hashes[path] = hash;
}

}  // namespace bake
