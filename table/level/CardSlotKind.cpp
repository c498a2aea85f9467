/*
 * Looks up an image name in a fixed table to learn which face, locker, health and rope a level
 * slot gets. The table is constant data, so a found pointer stays valid for the whole run and must
 * not be freed.
 */
#include "table/level/CardSlotKind.h"

#include <algorithm>

namespace {

using enum CardSlotKind::Face;

// What a row leaves out keeps the default of the struct: "random_card_chain" is a pool card whose
// chain has health 1.
constexpr CardSlotKind kKinds[] = {
    {"random_card"},
    {"random_card_chain", Pool, "chain"},
    {"random_card_up", Pool, "up_card"},
    {"random_card_down", Pool, "down_card"},
    {"random_card_overturn", Pool, "overturn_locker"},
    {"random_card_baseball", Pool, "baseball"},
    {"random_card_surprize_box", Pool, "surprize_box", 0},
    {.image = "random_card_rope_1", .ropeId = 1},
    {.image = "random_card_rope_2", .ropeId = 2},
    {.image = "random_card_rope_3", .ropeId = 3},
    {"random_card_double", DoublePool},
    {.image = "card_black", .face = Colour, .name = "black"},
    {.image = "card_red", .face = Colour, .name = "red"},
    {"card_safe_suit", Device, "safe_suit", 3, "safesuit"},
    {"card_key", Device, "key", 1, "key"},
    {"card_lock", Device, "lock", 1, "lock"},
    {"card_stungun", Device, "stungun", 1, "stungun"},
    {"card_stungun_battery", Device, "stungun_battery", 1, "stungunbattery"},
    {"card_paint_can", Device, "paint_can", 1, "paintcan"},
    {"card_spyglass_2", Device, "spyglass", 2, "spyglass"},
    {"card_spyglass_3", Device, "spyglass", 3, "spyglass"},
    {"card_spyglass_4", Device, "spyglass", 4, "spyglass"},
    {"add_cards_2", Placeholder, "add_cards", 2},
    {"add_cards_3", Placeholder, "add_cards", 3},
};

}  // namespace

// The whole name has to match: "card_spyglass_3" gives health 3, while "card_spyglass_5" gives
// null.
const CardSlotKind* FindCardSlotKind(std::string_view imageName) {
    const auto found = std::ranges::find(kKinds, imageName, &CardSlotKind::image);
    return found == std::end(kKinds) ? nullptr : found;
}
