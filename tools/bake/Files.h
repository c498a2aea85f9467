#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// File access for the baker. Everything here throws when it fails.
namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);

/// Makes the folder if need be. A running game sees the old file or the new one, never half of it.
void WriteFile(const fs::path& path, std::string_view content);

/// The sorted paths of all files below `folder`, relative to it, without hidden ones.
std::vector<std::string> ListFiles(const fs::path& folder);

/// A fresh temporary folder that is removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string operator/(std::string_view name) const { return m_path / name; }

private:
    fs::path m_path;
};

}  // namespace bake
