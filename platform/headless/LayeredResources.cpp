/*
 * Looks for a resource in what was written to memory, then in the overlay, then in the resource
 * folder. Read stops at the first layer that has the path, and List merges the layers by the same
 * precedence.
 */
#include "platform/headless/LayeredResources.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace platform {

LayeredResources::LayeredResources(const std::filesystem::path& resources, const std::filesystem::path& overlay) {
    // This order is the precedence: the overlay has to come first to hide resources.
    for (const auto& root : {overlay, resources}) {
        if (!root.empty()) m_layers.emplace_back(root);
    }
}

std::optional<std::string> LayeredResources::Read(std::string_view path) const {
    if (auto bytes = MemoryFolder::Read(path)) return bytes;
    for (const DiskFolder& layer : m_layers) {
        if (auto bytes = layer.Read(path)) return bytes;
    }
    return std::nullopt;
}

std::vector<std::string> LayeredResources::List() const {
    std::vector<std::string> paths;
    std::unordered_set<std::string> taken;
    const auto addLayer = [&](std::vector<std::string> layer) {
        for (std::string& path : layer) {
            std::string lower = path;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // If the overlay has "Img/A.png" and the resources "img/a.png", both become
            // "img/a.png" here; the second insert fails and only the overlay's spelling is listed.
            if (taken.insert(std::move(lower)).second) paths.push_back(std::move(path));
        }
    };
    addLayer(MemoryFolder::List());
    for (const DiskFolder& layer : m_layers) addLayer(layer.List());
    std::ranges::sort(paths);
    return paths;
}

}  // namespace platform
