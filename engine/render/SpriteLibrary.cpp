/*
 * Reads atlas files into sheets of sprites and finds pictures by path. Find splits a path into
 * sheet and picture name, and Open reads a sheet at its first use and keeps it. ReadPage turns one
 * page element into a TexturePage and the sprites that share it. UnloadUnused drops the pixels of
 * pages that no graphic lists, but keeps pages and sprites, so they can load again.
 */
#include <array>
#include <charconv>
#include <unordered_set>

#include "engine/data/DataNode.h"
#include "engine/data/Words.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/render/TexturePage.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Up to four numbers parted by spaces, as two pairs. What is missing is 0.
std::array<Vec2, 2> ReadPairs(std::string_view text) {
    std::array<Vec2, 2> pairs{Vec2(0), Vec2(0)};
    const char* next = text.data();
    const char* end = next + text.size();
    for (int i = 0; i < 4 && next != end; ++i) {
        while (next != end && *next == ' ') ++next;
        // from_chars does not skip spaces, hence the loop above. On text that is no number it
        // stays where it is, so the remaining rounds stop there too: "3 x 5" gives 3 and three
        // zeros.
        next = std::from_chars(next, end, pairs[i / 2][i % 2]).ptr;
    }
    return pairs;
}

bool HasArea(Vec2 size) {
    return size.x > 0 && size.y > 0;
}

}  // namespace

Sprite SpriteLibrary::Find(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // A path such as "ui/icons/Star" looks for "star" in the sheet "ui/icons". Without a slash
    // there is no sheet to open.
    if (slash == path.npos) return {};
    const Sheet& sheet = Open(path.substr(0, slash));
    const auto found = sheet.byName.find(LowerCase(path.substr(slash + 1)));
    return found == sheet.byName.end() ? Sprite() : found->second;
}

std::vector<Sprite> SpriteLibrary::FindSheet(std::string_view path) {
    return Open(path).sprites;
}

const SpriteLibrary::Sheet& SpriteLibrary::Open(std::string_view path) {
    // The entry is made before the file is read, so a missing or unreadable sheet is tried once.
    // References into a std::map survive later insertions, so the result stays valid when other
    // sheets are opened.
    const auto [entry, isNew] = m_sheets.try_emplace(LowerCase(path));
    Sheet& sheet = entry->second;
    if (!isNew) return sheet;

    const std::string file = std::string(path) + ".atlas";
    const auto xml = Resources().ReadFile(file);
    if (const auto atlas = xml ? ParseData(*xml, file) : std::nullopt) {
        for (const DataNode& page : atlas->children) ReadPage(page, sheet);
    }
    return sheet;
}

void SpriteLibrary::ReadPage(const DataNode& element, Sheet& sheet) {
    const Vec2 pageSize = ReadPairs(element.Get("size"))[0];
    if (!HasArea(pageSize)) return element.Report("a page needs a size");
    // This refers to an element of the vector, so no page may be added to the sheet while the loop
    // below runs.
    const auto& page = sheet.pages.emplace_back(std::make_shared<TexturePage>(std::string(element.Get("file"))));

    for (const DataNode& picture : element.children) {
        const auto [corner, pixels] = ReadPairs(picture.Get("rect"));
        const auto [leftTop, rightBottom] = ReadPairs(picture.Get("slice"));
        const Vec2 size = ReadPairs(picture.Get("size"))[0];
        if (!HasArea(size) || !HasArea(pixels)) {
            picture.Report("a sprite needs a rect and a size");
            continue;
        }
        // A rect of "64 0 32 32" on a 256 by 128 page gives a uv from (0.25, 0) to (0.375, 0.25).
        // The slice is read as left, top, right, bottom and reordered to put left and bottom in
        // `min`.
        const Sprite sprite({.page = page,
                             .size = size,
                             .uv = {corner / pageSize, (corner + pixels) / pageSize},
                             .borders = {{leftTop.x, rightBottom.y}, {rightBottom.x, leftTop.y}},
                             .name = std::string(picture.Get("name"))});
        sheet.sprites.push_back(sprite);
        // Of two names that differ only in case, the first is the one Find returns; FindSheet
        // lists both.
        sheet.byName.emplace(LowerCase(sprite.Name()), sprite);
    }
}

void SpriteLibrary::UnloadUnused() {
    std::vector<Sprite> sprites;
    for (const Graphic* graphic : Scene().FindAll<Graphic>()) graphic->ListSprites(sprites);
    // Pages are compared by address, since many sprites can share one, and a single used sprite
    // keeps the whole page loaded.
    std::unordered_set<const TexturePage*> used;
    for (const Sprite& sprite : sprites) {
        if (sprite) used.insert(sprite.m_data->page.get());
    }

    for (const auto& [path, sheet] : m_sheets) {
        for (const auto& page : sheet.pages) {
            if (!used.contains(page.get())) page->Unload();
        }
    }
}

}  // namespace engine
