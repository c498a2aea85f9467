#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DataAttribute {
    std::string name;
    std::string value;
};

/// One element of an authored XML file, which remembers where it was written so that mistakes can be pointed at.
struct DataNode {
    std::string name;
    std::vector<DataAttribute> attributes;
    std::vector<DataNode> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;

    const std::string* Find(std::string_view attribute) const;
    std::string_view Get(std::string_view attribute, std::string_view fallback = {}) const;
    void Set(std::string_view attribute, std::string value);

    /// Logs one error line: "file:line: problem".
    void Report(std::string_view problem) const;
};

/// Returns the root element, or reports why the text is not XML.
std::optional<DataNode> ParseData(std::string_view xml, std::string_view file);

/// Gives the parsed root of the file that an `<import>` names, or null when there is none.
using DataImporter = std::function<std::shared_ptr<const DataNode>(std::string_view path)>;

/// Runs the macro language that templates and picture sheets share (see docs/formats.md). `arguments` take the place
/// of the defaults of the file's `<param>` elements. Mistakes are reported, and the faulty element is left out.
DataNode ExpandMacros(const DataNode& root, const DataImporter& importer,
                      const std::vector<DataAttribute>& arguments = {});

}  // namespace engine
