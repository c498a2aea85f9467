#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels with straight alpha, in rows from the top.
struct Image {
    Image() = default;
    Image(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * static_cast<size_t>(rows), fill) {}

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }
    bool IsOpaque() const;

    /// Gives transparent pixels the colour of the visible ones nearby, which linear filtering would mix with black.
    void BleedColors();
    /// Copies `source` to (left, top) and repeats its outermost pixels `border` times around it.
    void Paste(const Image& source, int left, int top, int border);
    /// Draws `source` over an opaque image.
    void Blend(const Image& source, int left, int top);
    /// Each new pixel is the mean of those that it covers.
    Image ShrunkTo(int columns, int rows) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

Image LoadPng(const std::filesystem::path& path);
std::string EncodePng(const Image& image);
std::string EncodeJpeg(const Image& image);

}  // namespace bake
