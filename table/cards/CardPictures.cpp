/*
 * Finds the picture of a card by its joined name and suit, with one shared picture for the locker
 * cards.
 */
#include <algorithm>
#include <array>

#include "core/util/Assert.h"
#include "table/GameBoard.h"
#include "table/rules/CardRules.h"

namespace {

constexpr std::array<std::string_view, 6> kLockerCards{"key_key",           "lock_lock",
                                                       "spyglass_spyglass", "stungunbattery_stungunbattery",
                                                       "stungun_stungun",   "paintcan_paintcan"};

}  // namespace

engine::Sprite GameBoard::GetCardImageByNameAndSuit(std::string_view name, std::string_view suit) const {
    std::string key = CommonFunctions::JoinCardNameAndSuit(name, suit);
    // For safesuit the suit is ignored, so its suits look alike; the listed cards must match in
    // both parts.
    if (name == "safesuit" || std::ranges::count(kLockerCards, key) > 0) key = "lockers_back";
    const auto found = m_cardsSprites.find(key);
    // A missing picture is reported and gives an empty sprite instead of reading past the end of
    // the map.
    return myassert(found != m_cardsSprites.end(), "no picture of the card " + key) ? found->second : engine::Sprite();
}
