#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/app/PerRun.h"

/// The five languages, each known by the postfix of its text files.
namespace Language {

inline constexpr std::string_view kRussian = "_ru";
inline constexpr std::string_view kEnglish = "_en";
inline constexpr std::string_view kGerman = "_de";
inline constexpr std::string_view kFrench = "_fr";
inline constexpr std::string_view kPersian = "_fa";
inline constexpr std::array kAll = {kRussian, kEnglish, kGerman, kFrench, kPersian};
inline constexpr std::string_view kDefault = kPersian;

/// The profile flag that holds the player's choice; empty until one is made.
inline constexpr std::string_view kChoiceFlag = "force_lang";

bool IsKnown(std::string_view postfix);

}  // namespace Language

namespace Globals {

inline std::string& gCurrentLangPostfix = PerRun(std::string(Language::kDefault));

}  // namespace Globals

bool IsPersian();

/// Persian in reading order becomes what a label draws: joined letters, each line from left to right, the highlight
/// markers around the same words.
std::string ShapePersian(std::string_view text);

/// Readies a text of the current language for a label. Compose in reading order and fix the whole, once:
/// `FixForDisplay(fmt::format("{} {}", App().GetStoredText(kLevelText), level))`.
std::string FixForDisplay(std::string_view text);

/// Drops the zero-width non-joiners, whose work is done once the letters are shaped.
std::string WithoutNonJoiners(std::string text);
