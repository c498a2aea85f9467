/*
 * Keeps values and files in maps that vanish with the object. The folder uses what ContainedPath
 * returns as its key, so a path that it turns down reads as absent and cannot be written, while
 * the store takes any key.
 */
#include "platform/headless/MemoryStorage.h"

#include "platform/shared/DiskFolder.h"

namespace platform {

std::string MemoryStore::Get(std::string_view key) {
    const auto found = m_values.find(key);
    // A missing key and an empty value look the same to the caller.
    return found != m_values.end() ? found->second : std::string();
}

bool MemoryStore::Set(std::string_view key, std::string_view value) {
    m_values.insert_or_assign(std::string(key), value);
    return true;
}

std::optional<std::string> MemoryFolder::Read(std::string_view path) const {
    const auto contained = ContainedPath(path);
    // A rejected path is treated like one that was not found.
    const auto found = contained ? m_files.find(*contained) : m_files.end();
    if (found == m_files.end()) return std::nullopt;
    return found->second;
}

bool MemoryFolder::Write(std::string_view path, std::string_view bytes) {
    const auto contained = ContainedPath(path);
    if (contained) m_files[*contained] = bytes;
    return contained.has_value();
}

bool MemoryFolder::Append(std::string_view path, std::string_view bytes) {
    const auto contained = ContainedPath(path);
    // The index creates an empty entry for a new path, so appending also starts a file.
    if (contained) m_files[*contained] += bytes;
    return contained.has_value();
}

std::vector<std::string> MemoryFolder::List() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : m_files) paths.push_back(path);
    return paths;
}

}  // namespace platform
