/*
 * Turns coloured quads into screen triangles in a draw list. Begin empties the list and sets the
 * view, Aim sets the transform, tint and mask for what follows, and Draw projects a mesh, drops it
 * if nothing can show, and adds its vertices and indices. With a mask set, the quads are cut
 * before they are added. End flushes the batcher into the list and lets go of it, so drawing has
 * to happen between Begin and End.
 */
#include "engine/render/Painter.h"

#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/render/ClipRegion.h"

namespace engine {
namespace {

using platform::Vertex;

// Clamping comes first because converting a float outside the byte's range is undefined. Adding
// 0.5 rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128. With 0.0f as the first argument of max,
// a NaN becomes 0.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::min(std::max(0.0f, channel), 1.0f) * 255 + 0.5f);
}

Vertex Colored(Color color) {
    return {.r = ToByte(color.r), .g = ToByte(color.g), .b = ToByte(color.b), .a = ToByte(color.a)};
}

/// Appends the mesh as the screen sees it, and returns the box around it.
Rect Project(std::span<const MeshVertex> mesh, const Affine toScreen, Color tint, std::vector<Vertex>& vertices) {
    // Needs a mesh that is not empty, which Draw checks before the call.
    const Vec2 start = toScreen * mesh.front().position;
    Rect bounds{start, start};
    Color color = mesh.front().color;
    Vertex colored = Colored(color * tint);
    for (const MeshVertex& source : mesh) {
        // The tinted bytes are worked out again only when the colour changes from one vertex to
        // the next, so a mesh of one colour converts it once.
        if (source.color != color) {
            color = source.color;
            colored = Colored(color * tint);
        }
        const Vec2 at = toScreen * source.position;
        bounds = {glm::min(bounds.min, at), glm::max(bounds.max, at)};
        vertices.emplace_back(at.x, at.y, colored.r, colored.g, colored.b, colored.a, source.uv.x, source.uv.y);
    }
    return bounds;
}

/// The triangles of the convex polygon whose vertices run from `first` up to `end`.
void AddFan(std::size_t first, std::size_t end, std::vector<int>& indices) {
    // Four vertices from 8 give the triangles 8, 9, 10 and 8, 10, 11. Fewer than three vertices
    // give none.
    for (std::size_t last = first + 2; last < end; ++last) {
        indices.push_back(static_cast<int>(first));
        indices.push_back(static_cast<int>(last - 1));
        indices.push_back(static_cast<int>(last));
    }
}

}  // namespace

// Takes the longer of the two transformed unit axes, so an object scaled by 2 and 3 under a plain
// view gives 3.
float Painter::Magnification() const {
    return std::max(glm::length(m_objectToScreen.xAxis), glm::length(m_objectToScreen.yAxis));
}

void Painter::Begin(platform::DrawList& list, const Affine& view) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    m_list = &list;
    m_view = view;
    m_screen = {Vec2(0), ScreenSize()};
}

void Painter::End() {
    m_batcher.Flush(*m_list);
    m_list = nullptr;
}

void Painter::Draw(const std::shared_ptr<platform::Texture>& texture, std::span<const MeshVertex> quads,
                   platform::Blend blend, const Affine& toScreen) {
    if (quads.empty()) return;
    std::vector<Vertex>& vertices = m_list->vertices;
    const std::size_t first = vertices.size();
    Rect bounds = Project(quads, toScreen, m_tint, vertices);
    // If the mesh lies wholly outside the mask's bounds, min ends up beyond max here, which the
    // area test below catches.
    if (m_clip) bounds = {glm::max(bounds.min, m_clip->Bounds().min), glm::min(bounds.max, m_clip->Bounds().max)};

    const bool hasArea = bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y;
    if (!hasArea || !bounds.Overlaps(m_screen)) {
        // Project has already appended the vertices, so a mesh that cannot be seen takes them
        // back.
        vertices.resize(first);
        return;
    }

    std::vector<int>& indices = m_batcher.Place(texture, blend, bounds);
    if (!m_clip) {
        for (std::size_t quad = first; quad + 4 <= vertices.size(); quad += 4) AddFan(quad, quad + 4, indices);
        return;
    }
    // Cutting can change the number of vertices, so the projected ones move to a scratch buffer
    // and the list is refilled quad by quad.
    m_unclipped.assign(vertices.begin() + first, vertices.end());
    vertices.resize(first);
    for (std::size_t quad = 0; quad + 4 <= m_unclipped.size(); quad += 4) {
        AddClipped(std::span(m_unclipped).subspan(quad, 4), indices);
    }
}

void Painter::AddClipped(std::span<const Vertex> quad, std::vector<int>& indices) {
    const auto addPolygon = [&](std::span<const Vertex> polygon) {
        std::vector<Vertex>& vertices = m_list->vertices;
        // The indices come before the vertices, while the list's size is still the index that the
        // polygon's first vertex will get.
        AddFan(vertices.size(), vertices.size() + polygon.size(), indices);
        vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    };

    if (std::ranges::all_of(quad, [this](const Vertex& corner) { return m_clip->Contains({corner.x, corner.y}); })) {
        addPolygon(quad);
        return;
    }
    // Triangle by triangle, since a quad that is no parallelogram would otherwise shift its picture.
    for (int last : {2, 3}) {
        // The rounds take corners 0, 1, 2 and then 0, 2, 3, the same split that AddFan makes of a
        // whole quad.
        m_polygon = {quad[0], quad[last - 1], quad[last]};
        m_clip->Cut(m_polygon, m_spare);
        addPolygon(m_polygon);
    }
}

}  // namespace engine
