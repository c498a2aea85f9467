/*
 * Sorts the children of an expanded sheet into shared definitions and pictures, then checks and
 * draws the pictures in parallel. Each picture is rendered together with the shared XML into a
 * sprite slot of its own, so the result keeps the order of the sheet. BakeSheet passes the sprites
 * on to the atlas.
 */
#include "tools/bake/Sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Words.h"
#include "tools/bake/Attributes.h"
#include "tools/bake/Failure.h"
#include "tools/bake/Opacity.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Svg.h"

namespace bake {
namespace {

using engine::DataNode;

constexpr int kMaxPictureSize = 8192;
constexpr double kMinDensity = 0.01;
constexpr double kMaxDensity = 16;

// Gives the part of the plane that the picture shows. A size of 64 x 32 with a centred origin
// starts at -32, -16; without an origin it starts at 0, 0.
ViewBox ReadView(const DataNode& picture) {
    const auto size = ReadNumbers(picture, "size", 2);
    if (size[0] <= 0 || size[1] <= 0) throw Failure(picture, "the size must be above zero");
    if (!picture.Find("origin")) return {0, 0, size[0], size[1]};
    if (picture.Get("origin") == "center") return {-size[0] / 2, -size[1] / 2, size[0], size[1]};
    const auto origin = ReadNumbers(picture, "origin", 2);
    return {origin[0], origin[1], size[0], size[1]};
}

std::array<double, 4> ReadSlice(const DataNode& picture, const ViewBox& view) {
    if (!picture.Find("slice")) return {};
    const auto slice = ReadNumbers(picture, "slice", 4);
    // Values 0 and 2 share the width, 1 and 3 the height. Borders may meet but not overlap: in a
    // width of 10, 4 and 6 pass while 5 and 6 fail.
    if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > view.width || slice[1] + slice[3] > view.height) {
        throw Failure(picture, "the slice borders do not fit into the picture");
    }
    return {slice[0], slice[1], slice[2], slice[3]};
}

int CountPixels(const DataNode& picture, double units) {
    // 10 units at density 0.25 make 2.5 and round to 3; at 0.01 they make 0.1, which the last line
    // raises from 0 to 1. The upper limit is tested before the cast, as a double too large for an
    // int has no defined result.
    const double pixels = std::round(units * ReadNumber(picture, "density", 1, kMinDensity, kMaxDensity));
    if (pixels > kMaxPictureSize) throw Failure(picture, fmt::format("the picture is over {} pixels", kMaxPictureSize));
    return std::max(static_cast<int>(pixels), 1);
}

bool HasStyleSheet(const DataNode& element) {
    return element.name == "style" || std::ranges::any_of(element.children, HasStyleSheet);
}

Sprite Draw(const DataNode& picture, const std::string& sharedXml) {
    AllowAttributes(picture, {"name", "size", "origin", "slice", "density"});
    const ViewBox view = ReadView(picture);
    const int width = CountPixels(picture, view.width);
    const int height = CountPixels(picture, view.height);
    // The sprite keeps its size in units, whatever the density; only the image is measured in
    // pixels.
    Sprite sprite{ReadName(picture), {view.width, view.height}, ReadSlice(picture, view), {}};
    // The first element with an id wins, so this order lets a picture override what the sheet defines.
    const std::string content = ToXml(picture.children) + sharedXml;
    sprite.image = Blaming(picture, [&] { return RenderSvg(content, view, width, height); });
    return sprite;
}

}  // namespace

std::vector<Sprite> DrawSheet(Job& job, std::string_view match) {
    DataNode sheet = job.ReadExpanded();
    // This must come before the loop, which moves children out of the sheet. One `<style>` at any
    // depth turns FoldOpacity off for all pictures.
    const bool isStyled = HasStyleSheet(sheet);
    std::vector<DataNode> shared;
    std::vector<DataNode> pictures;
    UniqueNames names;
    for (DataNode& child : sheet.children) {
        if (child.name == "defs" || child.name == "style") {
            shared.push_back(std::move(child));
        } else if (child.name == "picture") {
            // Names are added ahead of the filter, so pictures that the match leaves out take part
            // too.
            names.Add(child);
            if (engine::LowerCase(child.Get("name")).find(engine::LowerCase(match)) != match.npos)
                pictures.push_back(std::move(child));
        } else {
            throw Failure(child, fmt::format("<{}> must be inside a <picture> or <defs>", child.name));
        }
    }

    // Shared elements may refer only to ids among themselves, whereas a picture may use its own
    // ids and the shared ones.
    CheckSvg(shared, {});
    const std::string sharedXml = ToXml(shared);
    std::vector<Sprite> sprites(pictures.size());
    // The threads only read the shared data and otherwise touch just their own index, so they need
    // no lock.
    ParallelFor(pictures.size(), [&](size_t index) {
        CheckSvg(pictures[index].children, shared);
        if (!isStyled) FoldOpacity(pictures[index]);
        sprites[index] = Draw(pictures[index], sharedXml);
    });
    return sprites;
}

void BakeSheet(Job& job) {
    WriteAtlas(job, job.Stem(), DrawSheet(job));
}

}  // namespace bake
