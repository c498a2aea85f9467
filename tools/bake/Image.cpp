/*
 * Works on pixels with straight alpha: fills in hidden colours, pastes and blends pictures, and
 * reduces them. Averages go through ColorMean, which takes pixels with weights and divides once at
 * the end; the operations differ mainly in the weights they give. Callers have to keep source and
 * border inside the target image.
 */
#include "tools/bake/Image.h"

#include <algorithm>

namespace bake {
namespace {

/// Enough for a picture that is drawn at a quarter of its size from reduced copies.
constexpr uint8_t kBleedDistance = 4;
constexpr uint8_t kOpaque = 255;

class ColorMean {
public:
    void Add(Pixel pixel, int64_t weight) {
        m_r += pixel.r * weight;
        m_g += pixel.g * weight;
        m_b += pixel.b * weight;
        m_weight += weight;
    }

    int64_t Weight() const { return m_weight; }
    Pixel WithAlpha(uint8_t alpha) const { return {Mean(m_r), Mean(m_g), Mean(m_b), alpha}; }

private:
    // Half the weight is added to round to the nearest: a sum of 5 over a weight of 2 gives 3.
    uint8_t Mean(int64_t sum) const { return m_weight ? static_cast<uint8_t>((sum + m_weight / 2) / m_weight) : 0; }

    int64_t m_r = 0, m_g = 0, m_b = 0, m_weight = 0;
};

}  // namespace

bool Image::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == kOpaque; });
}

void Image::BleedColors() {
    // Ring 0 is what is visible; each further ring takes its colour from those inside it.
    constexpr uint8_t kUnreached = 255;
    std::vector<uint8_t> rings(pixels.size());
    std::ranges::transform(pixels, rings.begin(), [](Pixel pixel) { return pixel.a ? uint8_t{0} : kUnreached; });
    const auto ringAt = [&](int x, int y) -> uint8_t& { return rings[Index(x, y)]; };

    for (uint8_t ring = 1; ring <= kBleedDistance; ++ring) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (ringAt(x, y) != kUnreached) continue;
                ColorMean mean;
                for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
                    for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
                        // Pixels coloured in the current pass carry this ring's number and are
                        // left out, so the scan order does not matter. Adding 1 lets transparent
                        // pixels from earlier rings count, while an opaque one weighs 256.
                        if (ringAt(nearX, nearY) < ring) mean.Add(At(nearX, nearY), At(nearX, nearY).a + 1);
                    }
                }
                if (mean.Weight() == 0) continue;
                At(x, y) = mean.WithAlpha(0);
                ringAt(x, y) = ring;
            }
        }
    }
}

void Image::Paste(const Image& source, int left, int top, int border) {
    for (int y = -border; y < source.height + border; ++y) {
        for (int x = -border; x < source.width + border; ++x) {
            At(left + x, top + y) = source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
        }
    }
}

void Image::Blend(const Image& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const Pixel over = source.At(x, y);
            Pixel& under = At(left + x, top + y);
            ColorMean mean;
            mean.Add(over, over.a);
            mean.Add(under, kOpaque - over.a);
            under = mean.WithAlpha(kOpaque);
        }
    }
}

Image Image::ShrunkTo(int columns, int rows) const {
    Image small(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            ColorMean mean;
            int count = 0;
            // Integer bounds split the source without gaps or overlap: 5 rows reduced to 2 take
            // rows 0-1 and 2-4.
            for (int fromY = y * height / rows; fromY < (y + 1) * height / rows; ++fromY) {
                for (int fromX = x * width / columns; fromX < (x + 1) * width / columns; ++fromX, ++count) {
                    mean.Add(At(fromX, fromY), At(fromX, fromY).a);
                }
            }
            // Colours are weighted by alpha, so hidden ones do not show: one opaque red pixel
            // among three clear ones gives pure red with alpha 255 / 4 = 63. When enlarging, a
            // cell can cover no pixel and ends up clear.
            small.At(x, y) = mean.WithAlpha(static_cast<uint8_t>(mean.Weight() / std::max(count, 1)));
        }
    }
    return small;
}

}  // namespace bake
