#pragma once

#include <map>
#include <string>

#include "core/profile/Economy.h"

/// All of a profile that is saved, with a new player's values. Times are seconds, and doubles: a float that holds
/// some hours is too coarse to be moved by one frame.
struct ProfileData {
    static constexpr double kLongAgo = 99999;
    /// Some thirty years: no timer needs more, and its whole seconds still fit an int.
    static constexpr double kLongestTime = 1e9;

    bool operator==(const ProfileData&) const = default;

    /// Every part of the game keeps its lasting state here. An empty value is the same as none.
    std::map<std::string, std::string, std::less<>> m_flags{
        {"active_investigation", "1"}, {"active_scene", "0"}, {"linear_level_stars_mode", "1"}};

    int m_hearts = Globals::gMaxHeartsCount;
    double m_timeToHeart = Globals::gHeartChargeTime;
    int m_coins = 50;
    int m_stars = 0;
    int m_catStars = 0;

    double m_timeFromLastAd3Carsd = kLongAgo;
    /// Play time since the last timed offer ended.
    double m_ingameTimeFromLastOffer = kLongAgo;
    double m_timToFreeSpinLeft = 0;
    double m_timeFromLastLucky = 0;
    /// Play time spent short of coins.
    double m_lowCoinsCountTime = 0;
    double m_unlimitedHeartsTimeLeft = 0;
};
