/*
 * Puts the characters that a scene's action points name on the scene, one figure each, and keeps
 * them in step with the points. Figures are created for enabled and disabled points alike and then
 * linked to them; later calls only place, hide and show them. A character's look is read from the
 * enabled points each time, so it follows the scene's progress. ReatachPersonsToAfterBackLayer
 * also raises the flag that the interview board waits for.
 */
#include <algorithm>

#include "core/app/GameApp.h"
#include "core/app/Globals.h"
#include "core/util/SceneUtil.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "story/map/MapBoard.h"
#include "story/persons/PersonCatalog.h"
#include "story/persons/PersonSettings.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "story/talk/PersonsDialog.h"

namespace {

constexpr float kReturnDelay = 0.01f;
constexpr int kCatSortingOrder = 11;

PersonPositionInDialog SideOf(Persons person) {
    if (Globals::gInTamagochiMode) return PersonPositionInDialog::CENTER;
    const bool isDetective = person == Persons::MIRA_SOLDEN || person == Persons::MIRA_SOLDEN_HOME;
    return isDetective ? PersonPositionInDialog::LEFT : PersonPositionInDialog::RIGHT;
}

}  // namespace

void InvestigationSceneSettings::InitPersonsOnScene(bool showPersons) {
    CreatePersonsOnScene(showPersons);
    LinkPersonsAndActionPoints();
}

void InvestigationSceneSettings::CreatePersonsOnScene(bool showPersons) {
    std::vector<Persons> cast;
    // Keeps the order of first mention: points naming A, none, B and A give A and B.
    const auto add = [&cast](Persons person) {
        if (person != Persons::NONE && std::ranges::find(cast, person) == cast.end()) cast.push_back(person);
    };
    for (const ActionPoint* point : m_allActionPoints) add(point->m_enablePersonOnBack);
    if (Globals::gInTamagochiMode) add(Persons::TAMAGOCHI_CAT);

    for (const Persons personType : cast) {
        PersonSettings* const person = CreatePerson(personType);
        if (!person) continue;
        m_allPersonsOnScene.emplace_back(person);
        // The check comes first because looking up the emotion asserts when no enabled point names
        // the character.
        if (showPersons && IsPersonShouldBeEnabled(personType)) {
            SetPersonLook(*person);
        } else {
            // Created all the same, so that the figure is there when a later point needs it.
            PersonsDialog::MakeHidePersonAction(&person->GetObject(), 0, false);
        }
    }
}

PersonSettings* InvestigationSceneSettings::CreatePerson(Persons personType) {
    engine::Object& figure =
        engine::Instantiate(PersonTemplatePath(personType), App().m_mapBoard->m_personsInDialogDummy);
    auto* const person = figure.Get<PersonSettings>();
    if (!myassert(person)) return nullptr;

    if (Globals::gInTamagochiMode) {
        engine::Object* const cat = figure.FindBelow("show_hide_root_obj/cat");
        CommonFunctions::SetMeshSortigGroup(cat, "AfterBackLayer", kCatSortingOrder);
    }
    PersonsDialog::InitPersonSettingsAfterInstantiate(&figure);
    if (personType == Persons::TAMAGOCHI_CAT) figure.SetLocalPosition({0, 0});
    return person;
}

void InvestigationSceneSettings::SetPersonLook(const PersonSettings& person) const {
    // Figures on the cat board count as enabled without any point, so no emotion is looked up for
    // them.
    if (IsOnCatBoard() || !myassert(m_parentBoard && m_parentBoard->GetBoardType() == BoardType::MAP_BOARD)) return;
    if (!person.m_animator) return;

    // Filled in by GetEnabledPersonEmotion, so the emotion has to be fetched before the second
    // trigger is asked for.
    SpecialAnimItems special = SpecialAnimItems::NONE;
    person.m_animator->SetTrigger(engine::EnumName(GetEnabledPersonEmotion(person.m_personType, special)));
    const std::string_view hat = PersonsDialog::GetSpecialEmotionTrigger(person.m_personType, special);
    if (!hat.empty()) person.m_animator->SetTrigger(hat);
}

// Several points may share one figure. A point whose character was not created keeps the link it
// had.
void InvestigationSceneSettings::LinkPersonsAndActionPoints() {
    for (PersonSettings* person : m_allPersonsOnScene) {
        for (ActionPoint* point : m_allActionPoints) {
            if (point->m_enablePersonOnBack == person->m_personType) point->m_linkedPersonOnBack = person;
        }
    }
}

void InvestigationSceneSettings::ReatachPersonsToAfterBackLayer() {
    m_personWasReatachedToBackLayer = true;
    const float scale = Globals::gNeedPersonsScale;
    for (const PersonSettings* person : m_allPersonsOnScene) {
        const PersonPositionInDialog side = SideOf(person->m_personType);
        // A negative width mirrors the figure, so those on the right face the other way.
        person->GetObject().SetLocalScale({side == PersonPositionInDialog::RIGHT ? -scale : scale, scale});
        person->GetObject().SetWorldPosition(PersonsDialog::GetPersonPositionBySide(side));
    }
}

void InvestigationSceneSettings::HidePersonsOnStartDialog() {
    for (const PersonSettings* person : m_allPersonsOnScene) {
        PersonsDialog::MakeHidePersonAction(&person->GetObject(), 0, true);
    }
}

// The points may have changed during the dialog, so only characters named by an enabled point
// return, each with its look set anew.
void InvestigationSceneSettings::ShowPersonsOnBackAfterDialog() {
    for (const PersonSettings* person : m_allPersonsOnScene) {
        if (!IsPersonShouldBeEnabled(person->m_personType)) continue;
        PersonsDialog::MakeShowPersonAction(&person->GetObject(), kReturnDelay, PersonPositionInDialog::DEFAULT);
        SetPersonLook(*person);
    }
}

bool InvestigationSceneSettings::IsPersonShouldBeEnabled(Persons personType) const {
    return IsOnCatBoard() ||
           std::ranges::count(GetEnabledOnSceneActionPoints(), personType, &ActionPoint::m_enablePersonOnBack) > 0;
}

// The first enabled point of the character decides. Answered questions are passed over, because
// they stay enabled until the whole interview is done and would keep an old look alive.
PersonEmotion InvestigationSceneSettings::GetEnabledPersonEmotion(Persons personType, SpecialAnimItems& special) const {
    for (const ActionPoint* point : GetEnabledOnSceneActionPoints()) {
        if (point->m_enablePersonOnBack != personType || (point->m_interviewAp && point->IsFullyCompleted())) continue;
        special = point->m_special;
        return point->m_enabledPersonEmotion;
    }
    // Reached when the character has no enabled point, or only answered questions.
    myassert(false);
    special = SpecialAnimItems::NONE;
    return PersonEmotion::NEUTRAL;
}

// Null, after an assert, for a character that has no figure on the scene.
engine::Object* InvestigationSceneSettings::GetPersonByType(Persons personType) const {
    const auto found = std::ranges::find(m_allPersonsOnScene, personType, &PersonSettings::m_personType);
    return myassert(found != m_allPersonsOnScene.end()) ? &(*found)->GetObject() : nullptr;
}

bool InvestigationSceneSettings::IsOnCatBoard() const {
    return m_parentBoard && m_parentBoard->GetBoardType() == BoardType::TAMAGOCHI_CAT_BOARD;
}
