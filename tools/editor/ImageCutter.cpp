/*
 * Walks over the image from left to right, copies one strip at a time into an image of its own and
 * writes it as a numbered PNG.
 */
#include "tools/editor/ImageCutter.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "tools/bake/Files.h"

namespace editor {
namespace {

bake::Image CopyStrip(const bake::Image& image, int left, int width) {
    bake::Image strip(width, image.height);
    // The rows are copied one by one; the caller keeps left + width within the image.
    for (int y = 0; y < image.height; ++y) std::copy_n(&image.At(left, y), width, &strip.At(0, y));
    return strip;
}

}  // namespace

bool ImageCutter::CutBack(const std::filesystem::path& dataFolder) const {
    // A step of 0 would leave the loop below in place forever.
    if (_imageForCut.pixels.empty() || _stepX <= 0) {
        engine::LogWarning("Wrong Settings!");
        return false;
    }
    const std::filesystem::path folder = dataFolder / "Resources/images/cutted_back";
    for (int index = 0, left = 0; left < _imageForCut.width; ++index) {
        // A width of 2500 with a step of 1000 gives strips of 1000, 1000 and 500.
        const bake::Image strip = CopyStrip(_imageForCut, left, std::min(_stepX, _imageForCut.width - left));
        bake::WriteFile(folder / fmt::format("back_part_{}.png", index), bake::EncodePng(strip));
        left += strip.width;
    }
    engine::Log("Cutting DONE!");
    return true;
}

}  // namespace editor
