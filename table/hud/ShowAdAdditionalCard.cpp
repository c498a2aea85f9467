/*
 * Ties two object references to their field names, while m_inShowState stays plain run-time state.
 */
#include "table/hud/ShowAdAdditionalCard.h"

#include "engine/templates/Fields.h"

ENGINE_COMPONENT(ShowAdAdditionalCard);

void ShowAdAdditionalCard::Describe(engine::Fields<ShowAdAdditionalCard>& fields) {
    fields.Add("showAdButton", &ShowAdAdditionalCard::m_showAdButton)
        .Add("cardIcon", &ShowAdAdditionalCard::m_cardIcon);
}
