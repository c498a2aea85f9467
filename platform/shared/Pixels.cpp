/*
 * Decodes pictures into RGBA surfaces and alters their pixels in main memory. `DecodePixels` loads
 * the picture, then takes its alpha from the mask if there is one, and turns it gray last.
 * `BlurPixels` works on a finished surface in two passes through a scratch buffer. The steps index
 * pixels as one unbroken run of RGBA, which is why `Load` converts other formats first.
 */
#include "platform/shared/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace platform {
namespace {

// The result is null when either decoding or conversion fails. The stream is closed by the loader.
Surface Load(std::string_view bytes) {
    Surface loaded(IMG_Load_RW(StreamOver(bytes), SDL_TRUE));
    if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// The weights add up to 256, so white stays exactly 255.
Uint8 Brightness(SDL_Color color) {
    return (77 * color.r + 150 * color.g + 29 * color.b) / 256;
}

/// The mask is stretched over the picture, so it may have another size.
void TakeAlphaFrom(SDL_Surface& mask, SDL_Surface& picture) {
    const auto from = PixelsOf(mask), to = PixelsOf(picture);
    for (int y = 0; y < picture.h; ++y) {
        // The division must come before the multiplication by `mask.w`, so that the offset falls
        // on the start of a row. With a mask 50 high and a picture 100 high, row 51 reads mask row
        // 25.
        const auto row = from.subspan(y * mask.h / picture.h * mask.w);
        for (int x = 0; x < picture.w; ++x) to[y * picture.w + x].a = Brightness(row[x * mask.w / picture.w]);
    }
}

void TurnGray(SDL_Surface& picture, float amount) {
    for (SDL_Color& pixel : PixelsOf(picture)) {
        // Taken before the channels change, as all three move towards the same gray. An amount of
        // 0.5 brings 200 halfway to a gray of 100, to 150.
        const int gray = Brightness(pixel);
        for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<Uint8>(*channel + (gray - *channel) * amount + 0.5f);
        }
    }
}

// The deviation is a divisor and must be above 0. A deviation of 2 reaches 6 pixels each way and
// gives 13 weights; dividing by their sum keeps the brightness.
std::vector<float> GaussianWeights(float deviation) {
    const int reach = static_cast<int>(std::ceil(3 * deviation));
    std::vector<float> weights;
    for (int i = -reach; i <= reach; ++i) weights.push_back(std::exp(-0.5f * i * i / (deviation * deviation)));
    const float total = std::reduce(weights.begin(), weights.end());
    for (float& weight : weights) weight /= total;
    return weights;
}

/// Writes each blurred row as a column, so that doing it twice blurs both ways and turns the picture back.
void BlurRowsIntoColumns(std::span<const SDL_Color> from, Size size, std::span<const float> weights,
                         std::span<SDL_Color> to) {
    const int reach = static_cast<int>(weights.size() / 2);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Starting at a half turns the truncation at the end into rounding.
            float r = 0.5f, g = 0.5f, b = 0.5f;
            for (int i = -reach; i <= reach; ++i) {
                // Past either end of the row the edge pixel is repeated.
                const SDL_Color pixel = from[y * size.width + std::clamp(x + i, 0, size.width - 1)];
                const float weight = weights[i + reach];
                r += pixel.r * weight;
                g += pixel.g * weight;
                b += pixel.b * weight;
            }
            to[x * size.height + y] = {Uint8(r), Uint8(g), Uint8(b), SDL_ALPHA_OPAQUE};
        }
    }
}

}  // namespace

Surface DecodePixels(const EncodedPicture& picture) {
    Surface pixels = Load(picture.bytes);
    if (!pixels) return nullptr;
    if (!picture.alphaBytes.empty()) {
        const Surface mask = Load(picture.alphaBytes);
        if (!mask) return nullptr;
        TakeAlphaFrom(*mask, *pixels);
    }
    if (picture.grayAmount > 0) TurnGray(*pixels, std::min(picture.grayAmount, 1.0f));
    return pixels;
}

void BlurPixels(SDL_Surface& surface, float deviation) {
    const std::vector<float> weights = GaussianWeights(deviation);
    const auto pixels = PixelsOf(surface);
    std::vector<SDL_Color> turned(pixels.size());
    BlurRowsIntoColumns(pixels, {surface.w, surface.h}, weights, turned);
    // The turned picture has its width and height swapped.
    BlurRowsIntoColumns(turned, {surface.h, surface.w}, weights, pixels);
}

}  // namespace platform
