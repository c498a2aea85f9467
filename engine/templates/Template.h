#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

struct DataNode;

/// A tree of objects read from a file, outside the scene, of which instances are cloned.
class Template {
public:
    /// Builds what the root element of the file at `path` describes, reporting and leaving out its mistakes. Null when
    /// the root itself is one.
    static std::unique_ptr<Template> Build(const DataNode& root, std::string_view path);

    /// For reading settings; its components never run.
    const Object& Root() const { return *m_root; }
    /// The instance is named like the template's root, or else like its file, and keeps its local values.
    Object& Instantiate(Object* parent = nullptr) const { return m_root->Clone(parent); }

private:
    explicit Template(std::unique_ptr<Object> root) : m_root(std::move(root)) {}

    std::unique_ptr<Object> m_root;
};

}  // namespace engine
