#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A tree of objects read from a file, outside the scene, of which instances are cloned.
class Template {
public:
    /// For reading settings; its components never run.
    const Object& Root() const;
    /// The instance is named like the template's root, or else like its file, and keeps its local values.
    Object& Instantiate(Object* parent = nullptr) const;
};

}  // namespace engine
