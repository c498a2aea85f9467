#pragma once

#include <filesystem>

#include "platform/Storage.h"

namespace platform {

/// The path in its shortest form; nothing if it is absolute, leaves its root or names no file.
std::optional<std::string> ContainedPath(std::string_view path);

/// A folder of the file system, made when it is first written to. A write that fails leaves the file as it was.
class DiskFolder : public Folder {
public:
    explicit DiskFolder(std::filesystem::path root) : m_root(std::move(root)) {}

    std::optional<std::string> Read(std::string_view path) const override;
    bool Write(std::string_view path, std::string_view bytes) override;
    bool Append(std::string_view path, std::string_view bytes) override;
    std::vector<std::string> List() const override;

private:
    std::optional<std::filesystem::path> PrepareToWrite(std::string_view path) const;

    std::filesystem::path m_root;
};

}  // namespace platform
