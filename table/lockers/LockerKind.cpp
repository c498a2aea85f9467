/*
 * Keeps the plain data of each locker kind in one constant table, found by the name of the
 * locker's object. CardLocker reads its row to decide how it appears, follows its card and leaves.
 * In each row the drop time is below the destroy time, so the locker still exists when it is
 * marked for removal; a new row has to keep to that.
 */
#include "table/lockers/LockerKind.h"

#include <algorithm>
#include <array>

namespace {

using enum LockerKind;

// Being visible on a closed card, such a locker gets no clip when its card opens or closes.
constexpr LockerTraits kUnknown{.kind = Unknown, .name = "", .visibleOnClosedCard = true};

// clang-format off
constexpr auto kTraits = std::to_array<LockerTraits>({
    //                                  over    leaves follows when        removal   drop  destroy
    //                                  closed                 uncovered
    {Chain,          "chain",           false,  false, true,   false,      "unlock", 1,    4},
    {Blot,           "blot",            true,   false, true,   false,      "remove", 1,    4},
    {SafeSuit,       "safe_suit",       false,  false, true,   false,      "open",   0.9f, 5},
    {UpCard,         "up_card",         false,  true,  true,   false,      "",       0,    1},
    {DownCard,       "down_card",       false,  true,  true,   false,      "",       0,    1},
    {Overturn,       "overturn_locker", false,  true,  false,  false,      "",       0,    0.1f},
    {Baseball,       "baseball",        false,  true,  true,   false,      "",       0,    1},
    {SurprizeBox,    "surprize_box",    false,  true,  true,   false,      "",       0,    1},
    {Spyglass,       "spyglass",        false,  false, true,   false,      "action", 0,    4},
    {Key,            "key",             false,  false, true,   false,      "action", 0,    4},
    {Lock,           "lock",            false,  false, true,   false,      "action", 0,    4},
    {StungunBattery, "stungun_battery", false,  false, true,   false,      "action", 0,    4},
    {Stungun,        "stungun",         false,  false, true,   false,      "action", 0,    4},
    {PaintCan,       "paint_can",       false,  false, true,   true,       "",       0.9f, 5},
    {AddCards,       "add_cards",       true,   false, true,   true,       "",       1.4f, 5},
    {Rope,           "rope",            true,   true,  false,  false,      "",       3,    5},
    {RocketBooster,  "rocket_booster",  true,   false, true,   false,      "",       0,    0.1f},
});
// clang-format on

}  // namespace

// A name without a row gives kUnknown, so callers need no null check. The reference is to static
// data, which lets CardLocker keep a pointer to it. Names must match in full: "spyglass" is found,
// "spyglass_3" is not.
const LockerTraits& LockerTraitsOf(std::string_view name) {
    const auto found = std::ranges::find(kTraits, name, &LockerTraits::name);
    return found != kTraits.end() ? *found : kUnknown;
}
