/*
 * Derives a person's template path, shown name and possible emotions from the `Persons` value. The
 * path is built from the order of the enum, which gives the folder, and from the spelling of its
 * names, which gives the file, so reordering or renaming values changes what is loaded. The
 * emotions come from the animator of the template at that path. The shown name depends on the
 * scene and, for one person, on the very phrase.
 */
#include "story/persons/PersonCatalog.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "story/persons/PersonSettings.h"

namespace {

/// Who is the first in the folders of investigations 2 to 6.
constexpr Persons kFirstOfFolder[] = {Persons::BEATRIX_MOLVANE, Persons::DMITRI_CALLOWAY, Persons::TAVISH_MERRICK,
                                      Persons::MATTHIAS_FENWICK, Persons::MILO_TREADWAY};

// From scene `knownFromScene` on, `textId` replaces the name id in the person's settings.
struct TrueName {
    Persons person;
    int knownFromScene;
    int textId;
};

constexpr TrueName kTrueNames[] = {{Persons::FELIX_ANDERLY, 6, 3401},
                                   {Persons::GIDEON_FALK, 14, 3404},
                                   {Persons::OWL, 13, 60},
                                   {Persons::ELIOT_GRAYVE_OWL, 6, 58}};

/// The false Owl loses his mask in the middle of a conversation, a scene before his name is known for good.
bool IsFalseOwlUnmasked(int sceneId, int phraseId, std::string_view dialogName) {
    constexpr int kScene = 5;
    constexpr int kPhrase = 3;
    // Phrase 2 of dialog 07 still shows the old name and phrase 3 the true one; dialog 08 shows
    // the true one throughout.
    return sceneId == kScene && ((dialogName == "inv_06_scene_05_dialog_07" && phraseId >= kPhrase) ||
                                 dialogName == "inv_06_scene_05_dialog_08");
}

}  // namespace

bool OwnsHat(Persons person) {
    return person == Persons::MIRA_SOLDEN || person == Persons::OSKAR_VENN || person == Persons::HAROLD_PENNOCK;
}

std::string PersonTemplatePath(Persons person) {
    // The folder number has no leading zero, unlike the numbers in scene paths.
    return fmt::format("prefabs/persons/investigation_{}/{}",
                       CommonFunctions::GetPersonPrefabInvestigationPlacement(person),
                       CommonFunctions::GetPersonPrefabNameByPersonType(person));
}

int PersonNameTextId(const PersonSettings& person, int sceneId, int phraseId, std::string_view dialogName) {
    const auto trueName = std::ranges::find(kTrueNames, person.m_personType, &TrueName::person);
    if (trueName == std::end(kTrueNames)) return person.m_personNameTextId;
    // With the row {ELIOT_GRAYVE_OWL, 6, 58}, scene 6 gives 58 at once, while in scene 5 the
    // dialog and the phrase decide.
    const bool isKnown = sceneId >= trueName->knownFromScene || (trueName->person == Persons::ELIOT_GRAYVE_OWL &&
                                                                 IsFalseOwlUnmasked(sceneId, phraseId, dialogName));
    return isKnown ? trueName->textId : person.m_personNameTextId;
}

namespace CommonFunctions {

int GetPersonPrefabInvestigationPlacement(Persons person) {
    // Values past this one are kept in folder 1, whatever the count below would say.
    if (person > Persons::CASPAR_ORTMAN_JAIL) return 1;
    // Each first person at or before `person` moves the folder on by one: none reached gives 1,
    // two reached give 1 + 2 = 3. A new enum value therefore lands in the folder of the values
    // around it.
    return 1 + static_cast<int>(std::ranges::count_if(kFirstOfFolder, [&](Persons first) { return first <= person; }));
}

std::string GetPersonPrefabNameByPersonType(Persons person) {
    const bool hasFigure =
        person > Persons::NONE && person <= Persons::CASPAR_ORTMAN_JAIL && person != Persons::SCENE_PRESENTATION;
    if (!myassert(hasFigure)) return "";
    // The file name differs from the enum's spelling by one letter, so the lower-casing below
    // would not find it.
    if (person == Persons::TEO_FARNALD) return "teo_farnold";

    std::string name(engine::EnumName(person));
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

std::string GetPersonNameByPersonType(const PersonSettings& personSettings, int pharseId, std::string_view dialogName) {
    const int textId = PersonNameTextId(personSettings, Profile().GetActiveSceneId(), pharseId, dialogName);
    // A negative id, such as the default -1 of the settings, means that there is no name to show.
    return textId < 0 ? "" : App().GetGameText(textId);
}

std::vector<std::string> GetListEmotionNameByPerson(Persons person) {
    const std::vector<PersonEmotion> emotions = GetPersonAllAnimationTriggers(person);
    // Falls back to NEUTRAL when no emotion could be read, so the list has at least one entry.
    return ConverEmotionToString(myassert(!emotions.empty()) ? emotions : std::vector{PersonEmotion::NEUTRAL});
}

std::vector<std::string> GetListAnimSpecialNameByPerson(Persons person) {
    std::vector<std::string> names{"NONE"};
    if (OwnsHat(person)) names.emplace_back("HAT");
    return names;
}

std::vector<PersonEmotion> GetPersonAllAnimationTriggers(Persons person) {
    if (person == Persons::NONE) return {PersonEmotion::NEUTRAL};
    const std::string path = PersonTemplatePath(person);
    engine::ResourceStore& resources = engine::Resources();
    // Asking first turns a missing template into a null that the assert below reports together
    // with its path. The settings are read off the template's own root, so no figure is created.
    const engine::Template* const figure = resources.HasTemplate(path) ? resources.LoadTemplate(path) : nullptr;
    const PersonSettings* const settings = figure ? figure->Root().Get<PersonSettings>() : nullptr;
    if (!myassert(settings && settings->m_animator, path)) return {};

    std::vector<PersonEmotion> emotions;
    for (const std::string& trigger : GetAllTriggerNamesFromAnimator(*settings->m_animator)) {
        // Hat triggers are not emotions and must be passed over before the check below reports
        // them.
        if (trigger == kHatOnTrigger || trigger == kHatOffTrigger) continue;
        // An unknown trigger is reported and left out. The check also guarantees that the second
        // parse has a value to dereference.
        if (myassert(IsStringPersonEmotion(trigger), trigger)) {
            emotions.push_back(*engine::ParseEnum<PersonEmotion>(trigger));
        }
    }
    return emotions;
}

std::vector<std::string> GetAllTriggerNamesFromAnimator(const engine::Animator& animator) {
    return animator.TriggerNames();
}

bool IsStringPersonEmotion(std::string_view text) {
    // Triggers mind their case, which parsing does not.
    const std::optional<PersonEmotion> emotion = engine::ParseEnum<PersonEmotion>(text);
    // Comparing with the enum's own spelling turns down "neutral" even where it parses as NEUTRAL.
    return emotion && engine::EnumName(*emotion) == text;
}

std::vector<std::string> ConverEmotionToString(const std::vector<PersonEmotion>& emotions) {
    std::vector<std::string> names;
    for (const PersonEmotion emotion : emotions) names.emplace_back(engine::EnumName(emotion));
    return names;
}

}  // namespace CommonFunctions
