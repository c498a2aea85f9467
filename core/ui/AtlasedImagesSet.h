#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// A set of pictures that code looks up by name.
///
/// Fields: spritesList, sheet (stands for all the pictures of one sheet).
class AtlasedImagesSet : public engine::Component {
public:
    static void Describe(engine::Fields<AtlasedImagesSet>& fields);

    /// Those of the sheet, then the listed ones, without the empty entries.
    std::vector<engine::Sprite> Sprites() const;

private:
    std::vector<engine::Sprite> m_spritesList;
    std::string m_sheet;
};
