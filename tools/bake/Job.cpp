/*
 * Carries one source through parsing and macro expansion while recording what it used. Reads,
 * those of imports included, pass through Use, which stores the file's hash among the inputs;
 * writes add to the outputs. The Sources object is held by reference and has to outlive the job.
 */
#include "tools/bake/Job.h"

#include "tools/bake/Failure.h"

namespace bake {

Job::Job(const Sources& sources, std::string source, fs::path outputFolder)
    : m_sources(sources), m_source(std::move(source)), m_outputFolder(std::move(outputFolder)) {}

std::string Job::Stem() const {
    return fs::path(m_source).replace_extension();
}

fs::path Job::Use(const std::string& path) {
    m_record.inputs[path] = m_sources.HashOf(path);
    return m_sources.Locate(path);
}

engine::DataNode Job::ReadExpanded() {
    // Catches errors that are logged while a tree is still returned. The count belongs to this
    // thread, so errors of jobs on other threads do not end this one.
    const int errorsBefore = ErrorWatch::ErrorsOnThisThread();
    const std::optional<engine::DataNode> root = Parse(m_source);
    if (!root) throw ReportedFailure();
    engine::DataNode expanded = engine::ExpandMacros(*root, [this](std::string_view path) { return Import(path); });
    if (ErrorWatch::ErrorsOnThisThread() != errorsBefore) throw ReportedFailure();
    return expanded;
}

void Job::Write(const std::string& path, std::string_view content) {
    WriteFile(m_outputFolder / path, content);
    m_record.outputs.insert(path);
}

std::optional<engine::DataNode> Job::Parse(const std::string& path) {
    return engine::ParseData(Read(path), m_sources.Locate(path).string());
}

std::shared_ptr<const engine::DataNode> Job::Import(std::string_view path) {
    for (const char* extension : {".svg", ".xml"}) {
        // An .svg file wins over an .xml file of the same name.
        if (const std::string* file = m_sources.Find(std::string(path) + extension)) {
            std::optional<engine::DataNode> root = Parse(*file);
            if (!root) throw ReportedFailure();
            return std::make_shared<const engine::DataNode>(std::move(*root));
        }
    }
    return nullptr;
}

}  // namespace bake
