#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lines its shown children up in a row or a column. A child label that has no size gets its preferred one.
/// Children keep their place across the line, and their scale is ignored, so that one may pulse without moving the
/// rest.
///
/// Fields: direction (row, column), spacing, padding ("x y"), align (start, center, end; along the line), fitContent
/// (sizes the object around them), reverse.
class Layout : public Component {
public:
    enum class Direction { Row, Column };
    enum class Align { Start, Center, End };

    static void Describe(Fields<Layout>& fields);

    /// Places its own children now.
    void Arrange() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int Axis() const { return m_direction == Direction::Row ? 0 : 1; }
    Vec2 Measure(const std::vector<Object*>& items) const;
    void FitAround(Vec2 extent) const;
    void LineUp(const std::vector<Object*>& items, float length) const;

    Direction m_direction = Direction::Row;
    float m_spacing = 0;
    Vec2 m_padding{0};
    Align m_align = Align::Start;
    bool m_fitContent = false;
    bool m_reverse = false;
};

/// Lays out the object and all below it now.
void RebuildLayout(Object& root);

}  // namespace engine
