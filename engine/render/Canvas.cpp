/*
 * Registers the components that steer draw order, fading and clipping, and ties their field names
 * to their members. They only hold values; DrawOrder reads them anew on each walk, so a change
 * shows at the next collection.
 */
#include "engine/render/Canvas.h"

#include "engine/templates/Fields.h"

namespace engine {

ENGINE_COMPONENT(Canvas);
ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(Mask);

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("layer", &Canvas::m_layer)
        .Add("order", &Canvas::m_order)
        .Add("overrideSorting", &Canvas::m_overrideSorting)
        .Add("takesTaps", &Canvas::m_takesTaps);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::m_alpha)
        .Add("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Add("interactable", &CanvasGroup::m_interactable);
}

void Mask::Describe(Fields<Mask>& fields) {
    fields.Add("radius", &Mask::m_radius);
}

}  // namespace engine
