#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

inline constexpr std::string_view kComingSoonScenePath = "Prefabs/investigations/scene_coming_soon";

/// The template of a story scene, which need not exist.
inline std::string ScenePath(int investigationId, int sceneId) {
    return fmt::format("Prefabs/investigations/investigation_{:02}/scene_{:02}", investigationId, sceneId);
}
