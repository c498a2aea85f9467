#pragma once

#include "engine/data/DataNode.h"
#include "tools/bake/Sources.h"
#include "tools/bake/Stamp.h"

namespace bake {

/// The baking of one source. All reading and writing goes through it, which is how the baker learns what depends on
/// what. Use it from one thread.
class Job {
public:
    Job(const Sources& sources, std::string source, fs::path outputFolder = {});

    const std::string& Source() const { return m_source; }
    /// The source's path without its extension.
    std::string Stem() const;

    /// Notes that the result depends on this file, and tells where it is.
    fs::path Use(const std::string& path);
    std::string Read(const std::string& path) { return ReadFile(Use(path)); }
    /// The source as XML, with its macros expanded.
    engine::DataNode ReadExpanded();

    void Write(const std::string& path, std::string_view content);

    const Stamp& Record() const { return m_record; }

private:
    std::optional<engine::DataNode> Parse(const std::string& path);
    std::shared_ptr<const engine::DataNode> Import(std::string_view path);

    const Sources& m_sources;
    std::string m_source;
    fs::path m_outputFolder;
    Stamp m_record;
};

}  // namespace bake
