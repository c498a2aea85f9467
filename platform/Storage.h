#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Small values that outlast the run. A write is whole or not at all, whenever the program is killed.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    /// Empty when the key is absent.
    virtual std::string Get(std::string_view key) = 0;
    /// False when the write failed, which leaves the old value.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
};

/// Files under one root, which no path can leave.
class Folder {
public:
    virtual ~Folder() = default;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    virtual bool Write(std::string_view path, std::string_view bytes) = 0;
    virtual bool Append(std::string_view path, std::string_view bytes) = 0;
    /// The paths of all files, at any depth.
    virtual std::vector<std::string> List() const = 0;
};

}  // namespace platform
