#pragma once

#include <map>

#include "platform/Storage.h"

namespace platform {

/// A store that lasts as long as this object.
class MemoryStore : public KeyValueStore {
public:
    std::string Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

/// Files that last as long as this object, under the same rules for paths as on the disk.
class MemoryFolder : public Folder {
public:
    std::optional<std::string> Read(std::string_view path) const override;
    bool Write(std::string_view path, std::string_view bytes) override;
    bool Append(std::string_view path, std::string_view bytes) override;
    std::vector<std::string> List() const override;

private:
    std::map<std::string, std::string> m_files;
};

}  // namespace platform
