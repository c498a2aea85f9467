/*
 * Loads pictures by path and sets how grey the images of a hierarchy are. Successful loads that
 * may be cached are counted by path in a shared set, whose size decides when unused resources are
 * freed.
 */
#include "core/util/Pictures.h"

#include "core/util/Assert.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"

namespace CommonFunctions {
namespace {

constexpr std::size_t kMaxCachedPictures = 4;

void AddToCache(std::string_view path) {
    auto& cache = Globals::gCachedTexuresFromBytes;
    if (cache.contains(path)) return;
    if (cache.size() >= kMaxCachedPictures) {
        // The set holds paths, not sprites, so clearing it only restarts the count; the fifth path
        // then becomes its first entry.
        cache.clear();
        engine::Resources().UnloadUnused();
    }
    cache.emplace(path);
}

}  // namespace

engine::Sprite LoadSpriteFromBytes(std::string_view path, bool canBeAddedToCache) {
    if (!myassert(!path.empty(), "no picture to load")) return {};
    engine::Sprite sprite = engine::Resources().LoadSprite(path);
    if (sprite && canBeAddedToCache) AddToCache(path);
    return sprite;
}

void SetGrayScale(engine::Object* obj, float amount) {
    if (!myassert(obj, "no object to turn grey")) return;
    for (auto* image : obj->GetAllBelow<engine::Image>()) image->SetGrayAmount(amount);
}

void RemoveGrayScale(engine::Object* obj) {
    SetGrayScale(obj, 0);
}

}  // namespace CommonFunctions
