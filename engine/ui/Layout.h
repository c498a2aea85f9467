#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lines its shown children up in a row or a column. A child label that has no size gets its preferred one.
///
/// Fields: direction (row, column), spacing, padding ("x y"), align (start, center, end; along the line), fitContent
/// (sizes the object around them), reverse.
class Layout : public Component {
public:
    static void Describe(Fields<Layout>& fields);
};

/// Lays out the object and all below it now.
void RebuildLayout(Object& root);

}  // namespace engine
