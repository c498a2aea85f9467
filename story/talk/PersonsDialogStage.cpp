// Where the persons of a conversation stand, and how they come and go.

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/app/Globals.h"
#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "story/map/MapBoard.h"
#include "story/persons/PersonCatalog.h"
#include "story/persons/PersonSettings.h"
#include "story/talk/PersonsDialog.h"

namespace {

using Side = PersonPositionInDialog;

constexpr float kSlideTime = 0.35f;
// The stretch is over halfway through the slide, after 0.175 seconds.
constexpr float kStretchTime = kSlideTime / 2;
constexpr float kHiddenStretch = 1.25f;

/// The two pieces of a person's template that coming and going needs.
struct Figure {
    // A null person quietly gives an empty figure, while a person without settings or root also
    // trips the assert. Callers test the figure before using it.
    explicit Figure(engine::Object* person) {
        if (!person) return;
        settings = person->Get<PersonSettings>();
        root = person->Find("show_hide_root_obj");
        myassert(settings && root, person->Name());
    }
    explicit operator bool() const { return settings && root; }

    PersonSettings* settings = nullptr;
    engine::Object* root = nullptr;
};

/// The detective likes the left and everyone else the right; with both sides taken, they share.
Side TakeSide(Persons person, std::vector<Side>& freeSides) {
    const bool isDetective = person == Persons::MIRA_SOLDEN || person == Persons::MIRA_SOLDEN_HOME;
    Side side = isDetective ? Side::LEFT : Side::RIGHT;
    // With two persons who both prefer the right, the first takes it and the second gets the left.
    // A detective who comes third finds no side free and keeps the preferred left, sharing it.
    if (!freeSides.empty() && std::ranges::find(freeSides, side) == freeSides.end()) side = freeSides.front();
    std::erase(freeSides, side);
    return side;
}

std::vector<Persons> CastOf(const std::vector<DialogPhrase>& phrases) {
    std::vector<Persons> cast;
    for (int i = 0; i < std::ssize(phrases); ++i) {
        // Someone named only by a title card or a pause is never created, so FindPerson returns
        // null for them.
        if (phrases[i].IsTitleCard() || DialogPhrase::GetPhraseDummyWaitTime(i) > 0) continue;
        if (std::ranges::find(cast, phrases[i].m_person) == cast.end()) cast.push_back(phrases[i].m_person);
    }
    return cast;
}

}  // namespace

void PersonsDialog::CreatePersons(engine::Object* layer) {
    std::vector<Side> freeSides{Side::LEFT, Side::RIGHT};
    for (const Persons person : CastOf(m_dialogInfo->m_phrases)) {
        engine::Object& object = engine::Instantiate(PersonTemplatePath(person), layer);
        // Listed before the figure is checked, so that HideDialog also removes a person whose
        // template is incomplete.
        m_personObjects.emplace_back(object);
        const Figure figure(&object);
        if (!figure) continue;
        // The rest position must be recorded before the person is hidden below, or the hidden
        // place would be taken for it.
        InitPersonSettingsAfterInstantiate(&object);
        PutOnSide(*figure.settings, TakeSide(person, freeSides));
        MakeHidePersonAction(&object, 0, false);
    }
}

PersonSettings* PersonsDialog::FindPerson(Persons person) const {
    for (const engine::Object* object : m_personObjects) {
        PersonSettings* const settings = object ? object->Get<PersonSettings>() : nullptr;
        if (settings && settings->m_personType == person) return settings;
    }
    return nullptr;
}

void PersonsDialog::InitPersonSettingsAfterInstantiate(engine::Object* personObj) {
    if (const Figure figure{personObj}) figure.settings->m_showHideObjInitialPos = figure.root->LocalPosition();
}

// The right side mirrors the left around world x 0: a dummy at x -300 gives 300. DEFAULT also
// falls to the right here, so callers handle it first where it means something else.
engine::Vec2 PersonsDialog::GetPersonPositionBySide(Side side) {
    const engine::Vec2 left = App().m_mapBoard->m_personsInDialogDummy->WorldPosition();
    if (side == Side::LEFT) return left;
    return {side == Side::CENTER ? 0 : -left.x, left.y};
}

void PersonsDialog::PutOnSide(PersonSettings& person, Side side) {
    // Stored first, because FaceInward reads the side from the person.
    person.m_sideInDialog = side;
    person.GetObject().SetWorldPosition(GetPersonPositionBySide(side));
    person.GetObject().SetDepth(0);
    FaceInward(person);
}

void PersonsDialog::FaceInward(PersonSettings& person) {
    const bool facesRight = person.m_sideInDialog == Side::LEFT || person.m_sideInDialog == Side::CENTER;
    // Overwrites the whole scale; on the right the negative x mirrors the figure so that it looks
    // toward the middle.
    person.GetObject().SetLocalScale(engine::Vec2(facesRight ? 1 : -1, 1) * Globals::gNeedPersonsScale);
}

void PersonsDialog::MakeShowPersonAction(engine::Object* personObj, float delay, Side position) {
    const Figure figure(personObj);
    if (!figure) return;
    // DEFAULT keeps the person's x, side and facing, and only brings them to the height used in
    // conversations.
    if (position == Side::DEFAULT) {
        personObj->SetWorldY(GetPersonPositionBySide(Side::LEFT).y);
    } else if (position != figure.settings->m_sideInDialog) {
        PutOnSide(*figure.settings, position);
    } else {
        FaceInward(*figure.settings);
    }

    // A hide that is still waiting or running would otherwise pull the figure down again and reset
    // its animation.
    engine::CancelTweens(*figure.root);
    engine::Tween(*figure.root)
        .MoveLocalTo(figure.settings->m_showHideObjInitialPos, kSlideTime)
        .Ease(engine::Ease::OutBack)
        .Delay(delay);
    engine::Tween(*figure.root).ScaleYTo(1, kStretchTime).Delay(delay);
}

void PersonsDialog::MakeHidePersonAction(engine::Object* personObj, float delay, bool smooth) {
    const Figure figure(personObj);
    if (!figure) return;
    // Measured from the rest position and not from the current one, so hiding twice does not sink
    // the figure further. A person 400 high hides 400 below their rest position.
    const engine::Vec2 hidden = figure.settings->m_showHideObjInitialPos - engine::Vec2(0, personObj->Size().y);

    engine::CancelTweens(*figure.root);
    // The immediate way ignores the delay.
    if (!smooth) {
        figure.root->SetLocalPosition(hidden);
        figure.root->SetLocalScale({figure.root->LocalScale().x, kHiddenStretch});
        SetPersonDefaultAnimState(figure.settings);
        return;
    }
    // The callback keeps a bare pointer to the settings, so the tween is tied to them as its
    // owner.
    engine::Tween(*figure.root)
        .MoveLocalTo(hidden, kSlideTime)
        .Ease(engine::Ease::InBack)
        .Delay(delay)
        .OwnedBy(*figure.settings)
        .OnComplete([settings = figure.settings] { SetPersonDefaultAnimState(settings); });
    engine::Tween(*figure.root).ScaleYTo(kHiddenStretch, kStretchTime).Delay(delay);
}

// Both ways of hiding call this once the figure is at its hidden place, so the jump to the default
// state happens there.
void PersonsDialog::SetPersonDefaultAnimState(const PersonSettings* personSettings) {
    if (!personSettings || !personSettings->m_animator) return;
    personSettings->m_animator->Rebind();
    personSettings->m_animator->Advance(0);
}

std::string_view PersonsDialog::GetSpecialEmotionTrigger(Persons person, SpecialAnimItems special) {
    if (!OwnsHat(person)) return {};
    // A phrase without a hat asks for it to come off, so a hat from an earlier phrase does not
    // stay on.
    return special == SpecialAnimItems::HAT ? kHatOnTrigger : kHatOffTrigger;
}
