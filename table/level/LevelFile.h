#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

/// One card slot of a level file.
struct CardFromXmlInfo {
    /// The image name, which says what lies there: see `CardSlotKind`.
    std::string m_name;
    std::vector<std::string> m_commands;
    /// In the cards layer.
    engine::Vec2 m_pos{0};
    engine::Vec2 m_scale{1};
    int m_angle = 0;
    int m_renderQueue = 1;
};

/// What a level file holds.
struct LevelFile {
    /// In file order, and never empty.
    std::vector<CardFromXmlInfo> m_cards;
    /// What is left in the pile once its first card is open. Below 1, the deck takes its default.
    int m_deckCardsCount = 0;
    /// A card lies beyond the width of the screen.
    bool m_wide = false;
};

/// Far beyond any level that could be played; they keep a damaged file from hanging the game.
inline constexpr int kMaxLevelCards = 300;
inline constexpr int kMaxDeckCards = 200;

/// The resource path, without its extension.
std::string GetLevelPath(int investigationId, int levelId);
/// None for text that is not well-formed, or has no cards or too many. A bad number is reported and read as 0.
std::optional<LevelFile> ParseLevel(std::string_view xml);
/// A file that is missing or that `ParseLevel` refuses is logged with its path.
std::optional<LevelFile> LoadLevel(std::string_view path);

namespace CommonFunctions {

/// Into draw order, the lowest card first.
std::vector<CardFromXmlInfo> SortCardsFromXmlInfo(std::vector<CardFromXmlInfo> entries);

}  // namespace CommonFunctions
