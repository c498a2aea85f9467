/*
 * Turns XML text into a tree of DataNode and gives access to the attributes of a node. ParseData
 * lets pugixml parse the whole text, then Converter copies the result, adding file and line to
 * each node. Any mistake is logged with its place and yields no tree at all.
 */
#include "engine/data/DataNode.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kMaxNesting = 128;

/// Copies a parsed document into nodes. It goes in document order, so that lines are counted in one pass.
class Converter {
public:
    // Keeps a view of the text, which must outlive the converter. The nodes share one copy of the
    // file name.
    Converter(std::string_view xml, std::string_view file)
        : m_xml(xml), m_file(std::make_shared<const std::string>(file)) {}

    bool Convert(pugi::xml_node element, DataNode& node, int depth) {
        node.name = element.name();
        node.file = m_file;
        node.line = LineAt(element.offset_debug());
        // The root has depth 0, so 128 levels below it pass and the next one is refused, which
        // bounds this recursion.
        if (depth > kMaxNesting) {
            node.Report("elements are nested too deeply");
            return false;
        }
        for (pugi::xml_attribute attribute : element.attributes()) {
            // Looks among the attributes copied so far, so the second of two equal names is
            // caught.
            if (node.Find(attribute.name())) {
                node.Report(fmt::format("attribute '{}' is given twice", attribute.name()));
                return false;
            }
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) {
                // Pieces of text around child elements are joined and lose their place among them:
                // a<b/>c gives the text "ac".
                node.text += child.value();
            } else if (!Convert(child, node.children.emplace_back(), depth + 1)) {
                return false;
            }
        }
        return true;
    }

    // Counts only the line breaks since the last call, so offsets must not go down; a smaller one
    // gives the current line again. With two breaks before offset 40 and one more before 55,
    // asking for 40 and then 55 gives 3 and 4.
    int LineAt(std::ptrdiff_t offset) {
        const size_t end = std::clamp(static_cast<size_t>(offset), m_counted, m_xml.size());
        m_line += static_cast<int>(std::count(m_xml.begin() + m_counted, m_xml.begin() + end, '\n'));
        m_counted = end;
        return m_line;
    }

private:
    std::string_view m_xml;
    std::shared_ptr<const std::string> m_file;
    size_t m_counted = 0;
    int m_line = 1;
};

}  // namespace

const std::string* DataNode::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &DataAttribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

// The view points into the node or at the fallback, so it must not outlive either, nor a change of
// the attribute.
std::string_view DataNode::Get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? std::string_view(*value) : fallback;
}

void DataNode::Set(std::string_view attribute, std::string value) {
    const auto found = std::ranges::find(attributes, attribute, &DataAttribute::name);
    // A new name goes last, while a known one keeps its place in the list.
    if (found == attributes.end()) {
        attributes.push_back({std::string(attribute), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void DataNode::Report(std::string_view problem) const {
    LogError("{}:{}: {}", file ? std::string_view(*file) : "?", line, problem);
}

std::optional<DataNode> ParseData(std::string_view xml, std::string_view file) {
    Converter converter(xml, file);
    pugi::xml_document document;
    // Naming the encoding keeps pugixml from converting the text first, so its offsets are byte
    // offsets into `xml`.
    const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        LogError("{}:{}: {}", file, converter.LineAt(parsed.offset), parsed.description());
        return std::nullopt;
    }
    DataNode root;
    if (!converter.Convert(document.document_element(), root, 0)) return std::nullopt;
    // The default parse mode leaves comments out of the tree, so a comment after the root does not
    // count as something that follows.
    if (const pugi::xml_node second = document.document_element().next_sibling()) {
        LogError("{}:{}: something follows the root element", file, converter.LineAt(second.offset_debug()));
        return std::nullopt;
    }
    return root;
}

}  // namespace engine
