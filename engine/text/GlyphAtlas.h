#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/base/Math.h"
#include "platform/Fonts.h"
#include "platform/Graphics.h"

namespace engine {

/// The one texture that holds every glyph drawn so far, packed in rows.
///
/// Pixels are never overwritten. When it is full it starts over on a new texture, so that whatever was already drawn
/// from the old one stays right.
class GlyphAtlas {
public:
    struct Entry {
        Rect pixels;  ///< From the pen, y up. Without area when there is nothing to draw.
        Rect uv;
    };

    /// The size at which to rasterise text that is `pixels` high on the screen. There are only a few.
    static int SizeStep(float pixels);

    /// The entry belongs to the texture that is current after the call.
    Entry Get(const platform::FontFace& face, char32_t character, int pixelSize, float outline);
    const std::shared_ptr<platform::Texture>& Texture() const { return m_texture; }
    /// Changes whenever the entries given out so far stop being valid for `Texture`.
    int Generation() const { return m_generation; }

private:
    using Key = std::tuple<char32_t, int, int, const platform::FontFace*>;

    Entry Add(const platform::GlyphBitmap& bitmap);
    std::optional<glm::ivec2> Reserve(platform::Size size);
    void StartOver();

    struct Row {
        int top = 0, height = 0, used = 0;
    };

    std::shared_ptr<platform::Texture> m_texture;
    std::map<Key, Entry> m_entries;
    std::vector<Row> m_rows;
    int m_side = 0;
    int m_generation = 0;
};

}  // namespace engine
