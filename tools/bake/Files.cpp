/*
 * Reads, writes and lists files for the baker and owns a temporary folder. Content is handled as
 * raw bytes, and failures surface as exceptions except in the destructor, which must not throw.
 */
#include "tools/bake/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace bake {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // An unopened file gets an empty buffer and skips file_size; the read then fails on the bad
    // stream. An empty file passes, since reading zero bytes succeeds.
    std::string content(file ? fs::file_size(path) : 0, '\0');
    if (!file.read(content.data(), std::ssize(content))) throw std::runtime_error("cannot read " + path.string());
    return content;
}

void WriteFile(const fs::path& path, std::string_view content) {
    fs::create_directories(fs::absolute(path).parent_path());
    const fs::path unfinished = path.string() + ".unfinished";
    std::ofstream file(unfinished, std::ios::binary);
    file.write(content.data(), std::ssize(content));
    // Closing flushes, so a late write error shows in the test below and the old file stays.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(unfinished, path);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        if (entry->path().filename().string().starts_with('.')) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            files.push_back(entry->path().lexically_relative(folder));
        }
    }
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace bake
