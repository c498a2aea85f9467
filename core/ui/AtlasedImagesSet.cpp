/*
 * Gathers the pictures of a named sheet and those listed by hand into one new list at each call.
 */
#include "core/ui/AtlasedImagesSet.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(AtlasedImagesSet);

void AtlasedImagesSet::Describe(engine::Fields<AtlasedImagesSet>& fields) {
    fields.Add("spritesList", &AtlasedImagesSet::m_spritesList).Add("sheet", &AtlasedImagesSet::m_sheet);
}

std::vector<engine::Sprite> AtlasedImagesSet::Sprites() const {
    std::vector<engine::Sprite> sprites;
    if (!m_sheet.empty()) sprites = engine::Resources().LoadSheet(m_sheet);
    for (const engine::Sprite& sprite : m_spritesList) {
        // An unset entry is dropped but a duplicate stays: two sheet pictures and the list {a,
        // empty, a} give four.
        if (sprite) sprites.push_back(sprite);
    }
    return sprites;
}
