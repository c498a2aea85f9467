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

/// In English, unless the flags name another language.
inline std::string SaveXml(const std::string& attributes = {}, Flags flags = {}) {
    flags.emplace(Language::kChoiceFlag, Language::kEnglish);
    std::string elements;
    for (const auto& [name, value] : WithQuietScene(flags)) {
        elements += fmt::format(R"(<flag name="{}" value="{}"/>)", name, value);
    }
    return fmt::format("<root {}><flags>{}</flags></root>", attributes, elements);
}

}  // namespace QuietPlayer
