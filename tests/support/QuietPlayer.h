#pragma once

#include <fmt/core.h>

#include <map>
#include <string>

#include "core/text/Language.h"

/// Saves for tests and benchmarks that are not about the story.
namespace QuietPlayer {

using Flags = std::map<std::string, std::string>;

/// Puts the player in a scene whose opening they have seen, unless the flags name a place in the story themselves.
inline Flags WithQuietScene(Flags flags) {
    if (flags.contains("active_scene")) return flags;
    flags.insert({{"active_scene", "2"},
                  {"scene_presentation", "scene_02_presentation"},
                  {"scene_dlg", "scene_02scene_02_dialog_01"}});
    return flags;
}

/// Every lesson that has a flag, as seen. A test that wants one back names its flag with an empty value.
inline constexpr std::string_view kSeenTutorials[] = {"tutor_chain",
                                                      "tutor_up_down_card",
                                                      "tutor_overturn_locker",
                                                      "tutor_baseball",
                                                      "tutor_surprize_box",
                                                      "tutor_spyglass",
                                                      "tutor_lock",
                                                      "tutor_stungun",
                                                      "tutor_safe_suit",
                                                      "tutor_add_cards",
                                                      "tutor_rope",
                                                      "tutor_red_black_card",
                                                      "tutor_double_card",
                                                      "tutor_key",
                                                      "tutor_stungun_battery",
                                                      "tutor_blot",
                                                      "tutor_scroll",
                                                      "was_joker_tutor",
                                                      "was_miss_turn",
                                                      "was_add_5_cards_tutor",
                                                      "was_joker_booster_tutor",
                                                      "was_rocket_booster_tutor",
                                                      "was_shield_booster_tutor"};

/// In English, unless the flags name another language.
inline std::string SaveXml(const std::string& attributes = {}, Flags flags = {}) {
    flags.emplace(Language::kChoiceFlag, Language::kEnglish);
    for (const std::string_view flag : kSeenTutorials) flags.emplace(flag, "yes");
    std::string elements;
    for (const auto& [name, value] : WithQuietScene(flags)) {
        elements += fmt::format(R"(<flag name="{}" value="{}"/>)", name, value);
    }
    return fmt::format("<root {}><flags>{}</flags></root>", attributes, elements);
}

}  // namespace QuietPlayer
