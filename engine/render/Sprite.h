#pragma once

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

/// A cheap handle to a picture, or to none. Its pixels are loaded when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    /// Covers a whole texture and is `size` units large.
    static Sprite FromTexture(std::string name, std::shared_ptr<platform::Texture> texture, Vec2 size);
    /// None when the bytes are no picture.
    static Sprite Decode(std::string name, platform::EncodedPicture picture);

    explicit operator bool() const;
    /// The last part of its path.
    const std::string& Name() const;
    Vec2 Size() const;
    /// A picture of the same size with this one's colours, and the brightness of `alpha` as its transparency.
    Sprite WithAlphaFrom(const Sprite& alpha) const;

    bool operator==(const Sprite&) const = default;

private:
    struct Data;
    std::shared_ptr<const Data> m_data;
};

/// The baked sheets, read on demand; the resource store's picture half.
class SpriteLibrary {
public:
    /// None for a picture that does not exist; the caller reports it.
    Sprite Find(std::string_view path);
    std::vector<Sprite> FindSheet(std::string_view path);
    void UnloadUnused();
};

}  // namespace engine
