#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

/// Pixels on the graphics device, with straight alpha; freed with its last owner, which may outlive the device.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Size GetSize() const = 0;
    /// Replaces a rectangle, counted from the top left, by rows of RGBA bytes.
    virtual void Write(int x, int y, Size size, std::span<const std::uint8_t> rgba) = 0;
};

struct Vertex {
    float x = 0, y = 0;  ///< Logical screen pixels from the top left.
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
    bool operator==(const Vertex&) const = default;
};

enum class Blend { Alpha, Add };

/// One draw call: a run of a draw list's indices.
struct Batch {
    std::shared_ptr<Texture> texture;  ///< Null draws plain colour.
    Blend blend = Blend::Alpha;
    int firstIndex = 0;
    int indexCount = 0;
    bool operator==(const Batch&) const = default;
};

/// A whole picture as triangles, back to front.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    bool operator==(const DrawList&) const = default;
};

/// The bytes of a PNG or JPEG file, and what is to be done to its pixels.
struct EncodedPicture {
    std::string bytes;
    std::string alphaBytes;  ///< If not empty, a second picture whose brightness becomes the alpha.
    float grayAmount = 0;
    std::string name;  ///< For reporting damage that only shows when it is unpacked.
};

/// The screen and the textures that are drawn on it.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The logical screen: even in both directions, and the same for the whole run.
    virtual Size ScreenSize() const = 0;
    /// Null when the bytes are no picture.
    virtual std::shared_ptr<Texture> Decode(EncodedPicture picture) = 0;
    /// A transparent white texture to be filled with `Texture::Write`.
    virtual std::shared_ptr<Texture> CreateTexture(Size size) = 0;
    /// An opaque picture of the whole screen as `list` would draw it, blurred; it may have fewer pixels than the
    /// screen.
    virtual std::shared_ptr<Texture> RenderBlurred(const DrawList& list) = 0;
    /// Shows the list. One equal to the last is not drawn again, unless the window needs it.
    virtual void Present(const DrawList& list) = 0;
    virtual std::size_t TextureBytes() const = 0;
};

}  // namespace platform
