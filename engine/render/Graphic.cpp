/*
 * Binds the fields that graphics share; alpha goes through accessors because it is stored inside
 * the colour.
 */
#include "engine/render/Graphic.h"

#include "engine/templates/Fields.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_color)
        .AddProperty("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Add("takesTaps", &Graphic::m_takesTaps);
}

}  // namespace engine
