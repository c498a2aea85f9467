/*
 * Registers the component and binds four of its members to template fields; the side in a dialog
 * and the figure's resting place are not among them.
 */
#include "story/persons/PersonSettings.h"

#include "engine/animation/Animator.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(PersonSettings);

void PersonSettings::Describe(engine::Fields<PersonSettings>& fields) {
    fields.Add("personType", &PersonSettings::m_personType)
        .Add("personNameTextId", &PersonSettings::m_personNameTextId)
        .Add("animator", &PersonSettings::m_animator)
        .Add("apDummy", &PersonSettings::m_apDummy);
}
