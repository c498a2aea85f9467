/*
 * Places the active children of an object one after another along one axis. Arrange sizes the
 * labels, measures all items, fits the object around them if asked, and lines them up last, since
 * the start position depends on the object's final rectangle. Enabled layouts also register with
 * the Ui service, which arranges them from the innermost outwards.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <ranges>

#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "engine/ui/Ui.h"

namespace engine {

template <>
inline constexpr std::string_view kEnumNames<Layout::Direction> = "row column";
template <>
inline constexpr std::string_view kEnumNames<Layout::Align> = "start center end";

ENGINE_COMPONENT(Layout);

namespace {

void SizeLabel(Object& child) {
    const Label* label = child.Get<Label>();
    if (!label) return;
    // The height depends on the width, so that comes first.
    const float width = label->PreferredWidth();
    child.SuggestSize({width, child.Size().y});
    child.SuggestSize({width, label->PreferredHeight()});
}

}  // namespace

void Layout::Describe(Fields<Layout>& fields) {
    fields.Add("direction", &Layout::m_direction)
        .Add("spacing", &Layout::m_spacing)
        .Add("padding", &Layout::m_padding)
        .Add("align", &Layout::m_align)
        .Add("fitContent", &Layout::m_fitContent)
        .Add("reverse", &Layout::m_reverse);
}

void Layout::OnEnable() {
    Ui().m_layouts.push_back(this);
}

void Layout::OnDisable() {
    // The list holds plain pointers, so a layout must leave it before it goes away.
    std::erase(Ui().m_layouts, this);
}

void Layout::Arrange() const {
    std::vector<Object*> items = GetObject().Children();
    // Hidden children are dropped before measuring, so they take up neither room nor spacing.
    std::erase_if(items, [](const Object* child) { return !child->IsActive(); });
    if (m_reverse) std::ranges::reverse(items);
    for (Object* item : items) SizeLabel(*item);

    const Vec2 extent = Measure(items);
    if (m_fitContent) FitAround(extent);
    LineUp(items, extent[Axis()]);
}

Vec2 Layout::Measure(const std::vector<Object*>& items) const {
    const int along = Axis();
    const int across = 1 - along;
    Vec2 extent(0);
    for (const Object* item : items) {
        // Spacing goes in front of all items but the first: three items of 50 with a spacing of 10
        // make 50 + 60 + 60 = 170.
        extent[along] += item->Size()[along] + (item == items.front() ? 0 : m_spacing);
        // One that stretches would grow with the layout that grows around it.
        const bool stretches = item->AnchorMin()[across] != item->AnchorMax()[across];
        if (!stretches) extent[across] = std::max(extent[across], item->Size()[across]);
    }
    return extent;
}

void Layout::FitAround(Vec2 extent) const {
    Object& object = GetObject();
    Vec2 size = object.SizeDelta();
    for (int axis : {0, 1}) {
        const bool stretches = object.AnchorMin()[axis] != object.AnchorMax()[axis];
        // Along the line the measure always counts, so an empty layout shrinks to its padding.
        // Across it, 0 means that no item had a size to give, and the object keeps its own.
        const bool isMeasured = axis == Axis() || extent[axis] > 0;
        if (!stretches && isMeasured) size[axis] = extent[axis] + 2 * m_padding[axis];
    }
    object.SetSizeDelta(size);
}

void Layout::LineUp(const std::vector<Object*>& items, float length) const {
    const int along = Axis();
    const bool isRow = m_direction == Direction::Row;
    const Rect rect = GetObject().LocalRect();
    const float spare = rect.Size()[along] - 2 * m_padding[along] - length;
    // In a length of 300 with padding 10 and items of 200 in total, `spare` is 80, so the first
    // item starts at 10, 50 or 90. Items that don't fit make `spare` negative, and center and end
    // then push them out past the padding at the start.
    float used = m_padding[along] + (m_align == Align::Start ? 0 : m_align == Align::Center ? spare / 2 : spare);
    for (Object* item : items) {
        const Rect own = item->LocalRect();
        if (isRow) {
            // Sets the item's origin so that its left edge lands at `used`. With an own rectangle
            // from -20 to 80, a `used` of 10 and a left side at -150, the origin goes to -120 and
            // the edge to -140.
            item->SetLocalX(rect.min.x + used - own.min.x);
        } else {
            // Y points up, so a column starts at the top and its items' upper edges are what gets
            // lined up.
            item->SetLocalY(rect.max.y - used - own.max.y);
        }
        used += own.Size()[along] + m_spacing;
    }
}

void RebuildLayout(Object& root) {
    const std::vector<Layout*> parentsFirst = root.GetAllBelow<Layout>();
    // Walked backwards, so that a layout inside another has its final size before the outer one
    // measures it.
    for (const Layout* layout : parentsFirst | std::views::reverse) {
        if (layout->IsEnabled()) layout->Arrange();
    }
}

}  // namespace engine
