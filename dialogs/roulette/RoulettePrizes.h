#pragma once

#include <array>
#include <string>
#include <string_view>

class User;

/// The wheel's ten sectors, each as likely as the others. Sector i lies at `kSectorAngle` times i on the wheel.
namespace RoulettePrizes {

struct Prize {
    std::string_view name;
    /// Boosters, or for "heart" seconds of unlimited hearts.
    int count;
};

inline constexpr float kSectorAngle = 36;
inline constexpr std::array<Prize, 10> kSectors{{{"heart", 600},
                                                 {"joker_start", 1},
                                                 {"heart", 1200},
                                                 {"rocket", 1},
                                                 {"heart", 1800},
                                                 {"comboshield", 1},
                                                 {"heart", 2400},
                                                 {"undo", 1},
                                                 {"heart", 3000},
                                                 {"joker", 1}}};
/// A spin, paid or free, puts the next free spin this far off.
inline constexpr double kWaitAfterSpin = 86400;

/// Holds the sector of a spin that has not stopped yet, so that a game ended meanwhile pays it at the next start.
inline constexpr std::string_view kTurningSectorFlag = "roulette_turning_sector";

/// "x1", or the time for unlimited hearts.
std::string Label(const Prize& prize);
/// Where the wheel stops so that `sector` lies under the pointer, after whole turns from `fromAngle`.
float StopAngle(float fromAngle, int sector, int wholeTurns);

/// Pays the sector's prize, puts the next free spin a day off and forgets the turning spin, in one save.
void PaySpin(User& user, int sector);
/// Pays the spin that was still turning when the game ended, if there was one.
void PayTurningSpin(User& user);

}  // namespace RoulettePrizes
