#pragma once

#include "engine/scene/Component.h"
#include "story/persons/Persons.h"

namespace engine {
class Animator;
}

/// Says whom a person's template shows. The root's height is how far the person slides to get out of view, and its
/// child "show_hide_root_obj" carries the figure.
///
/// Fields: personType, personNameTextId, animator, apDummy.
class PersonSettings : public engine::Component {
public:
    static void Describe(engine::Fields<PersonSettings>& fields);

    Persons m_personType = Persons::NONE;
    int m_personNameTextId = -1;
    /// Its triggers are the emotions.
    engine::Ref<engine::Animator> m_animator;
    /// Where an action point that shows this person is placed.
    engine::Ref<engine::Object> m_apDummy;
    PersonPositionInDialog m_sideInDialog = PersonPositionInDialog::LEFT;
    /// Where "show_hide_root_obj" rests.
    engine::Vec2 m_showHideObjInitialPos{0};
};
