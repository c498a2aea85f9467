/*
 * Ties the scene field timeLeftText to the icon's label, with no logic of its own.
 */
#include "dialogs/roulette/RouletteIconInfo.h"

#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

ENGINE_COMPONENT(RouletteIconInfo);

void RouletteIconInfo::Describe(engine::Fields<RouletteIconInfo>& fields) {
    fields.Add("timeLeftText", &RouletteIconInfo::m_timeLeftText);
}
