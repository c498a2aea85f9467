#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "story/persons/Persons.h"

class PersonSettings;
namespace engine {
class Animator;
}

// What is known of each person: where the template lies, what name is shown, and what the figure can act.

inline constexpr std::string_view kHatOnTrigger = "HAT_ON";
inline constexpr std::string_view kHatOffTrigger = "HAT_OFF";

bool OwnsHat(Persons person);
std::string PersonTemplatePath(Persons person);

namespace CommonFunctions {

/// The investigation in whose folder the template lies.
int GetPersonPrefabInvestigationPlacement(Persons person);
std::string GetPersonPrefabNameByPersonType(Persons person);
/// Ready for a label. Some names change as the story finds out who is who.
std::string GetPersonNameByPersonType(const PersonSettings& personSettings, int pharseId, std::string_view dialogName);

// For those who write scenes

std::vector<std::string> GetListEmotionNameByPerson(Persons person);
std::vector<std::string> GetListAnimSpecialNameByPerson(Persons person);
/// In the order of the person's animator.
std::vector<PersonEmotion> GetPersonAllAnimationTriggers(Persons person);
std::vector<std::string> GetAllTriggerNamesFromAnimator(const engine::Animator& animator);
bool IsStringPersonEmotion(std::string_view text);
std::vector<std::string> ConverEmotionToString(const std::vector<PersonEmotion>& emotions);

}  // namespace CommonFunctions

/// The text id behind `GetPersonNameByPersonType` while `sceneId` is the active scene.
int PersonNameTextId(const PersonSettings& person, int sceneId, int phraseId, std::string_view dialogName);
