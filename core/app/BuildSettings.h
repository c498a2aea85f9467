#pragma once

#include <array>
#include <string>

/// What the build decides for the game. The program fills it from CMake options; tests and tools fill it themselves.
struct BuildSettings {
    std::string version = "1.0.0";

    bool catCare = false;
    bool tournaments = false;
    bool debugPanel = false;

    // Keys and tokens are never logged.
    std::string adAppKey;
    std::string rewardedPlacementId = "000000000000000000000001";
    std::string interstitialPlacementId = "000000000000000000000002";
    std::string analyticsAppId;
    std::string analyticsSecretKey;
    std::string attributionToken;

    // An empty address opens, or connects to, nothing.
    std::string scoreServerUrl;
    std::string storePageUrl;
    std::array<std::string, 5> otherGameUrls;
};
