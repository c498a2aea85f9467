#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace platform {
class Texture;
struct EncodedPicture;
}  // namespace platform

namespace engine {

struct DataNode;
class TexturePage;

/// A cheap handle to a picture, or to none. Its pixels are loaded when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    /// Covers a whole texture and is `size` units large.
    static Sprite FromTexture(std::string name, std::shared_ptr<platform::Texture> texture, Vec2 size);
    /// None when the bytes are no picture.
    static Sprite Decode(std::string name, platform::EncodedPicture picture);

    explicit operator bool() const { return m_data != nullptr; }
    /// The last part of its path.
    const std::string& Name() const;
    Vec2 Size() const { return m_data ? m_data->size : Vec2(0); }
    /// A picture of the same size with this one's colours, and the brightness of `alpha` as its transparency.
    /// Both must have a texture to themselves.
    Sprite WithAlphaFrom(const Sprite& alpha) const;

    /// Where the picture lies in its texture, y down.
    Rect Uv() const { return m_data ? m_data->uv : Rect{}; }
    /// The widths of the borders that do not stretch: left and bottom in `min`, right and top in `max`.
    Rect Borders() const { return m_data ? m_data->borders : Rect{}; }
    /// Null for no picture, and for a broken one.
    const std::shared_ptr<platform::Texture>& GetTexture() const;
    /// Null as well for a picture that was made from a texture.
    const std::shared_ptr<platform::Texture>& GetGrayTexture() const;

    bool operator==(const Sprite&) const = default;

private:
    friend class SpriteLibrary;

    struct Data {
        std::shared_ptr<TexturePage> page;
        Vec2 size{0};
        Rect uv{Vec2(0), Vec2(1)};
        Rect borders;
        std::string name;
    };

    explicit Sprite(Data data);

    std::shared_ptr<const Data> m_data;
};

/// The baked sheets, read on demand; the resource store's picture half.
class SpriteLibrary {
public:
    /// None for a picture that does not exist; the caller reports it.
    Sprite Find(std::string_view path);
    std::vector<Sprite> FindSheet(std::string_view path);
    /// Frees the textures that no object of the scene uses, shown or hidden.
    void UnloadUnused();

private:
    struct Sheet {
        std::vector<std::shared_ptr<TexturePage>> pages;
        std::vector<Sprite> sprites;
        std::map<std::string, Sprite, std::less<>> byName;
    };

    const Sheet& Open(std::string_view path);
    static void ReadPage(const DataNode& element, Sheet& sheet);

    /// By path in lower case. A sheet that does not exist is kept as an empty one.
    std::map<std::string, Sheet, std::less<>> m_sheets;
};

}  // namespace engine
