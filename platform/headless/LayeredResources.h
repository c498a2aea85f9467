#pragma once

#include <filesystem>

#include "platform/headless/MemoryStorage.h"
#include "platform/shared/DiskFolder.h"

namespace platform {

/// The resource folder under an overlay, under what has been written, which stays in memory.
class LayeredResources : public MemoryFolder {
public:
    /// Either may be empty.
    LayeredResources(const std::filesystem::path& resources, const std::filesystem::path& overlay);

    std::optional<std::string> Read(std::string_view path) const override;
    /// Resource paths ignore case, so a file also hides those below it that differ only in that.
    std::vector<std::string> List() const override;

private:
    std::vector<DiskFolder> m_layers;  ///< Top first.
};

}  // namespace platform
