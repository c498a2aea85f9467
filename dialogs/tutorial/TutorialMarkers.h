#pragma once

#include <string_view>

// The kinds of tutorial script, by their markers, for the files that set up and run them.

inline bool IsBoosterScript(std::string_view marker) {
    return marker == "joker_booster" || marker == "rocket_booster" || marker == "shield_booster";
}

inline bool IsMapScript(std::string_view marker) {
    return marker == "map_first_ap" || marker == "map_first_ap_stars_mode";
}
