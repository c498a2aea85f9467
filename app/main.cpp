/*
 * Opens the desktop window, builds the game on it, then runs frames through a callback that
 * updates the engine before presenting. The services are declared before the game, which keeps
 * references to them, so they outlive it.
 */
#include <cstdlib>

#include "app/ConfiguredSettings.h"
#include "core/app/Game.h"
#include "online/ads/HouseAds.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/shared/LoggedServices.h"

int main() {
    const auto desktop = platform::DesktopPlatform::Open("Quendrix");
    if (!desktop) return EXIT_FAILURE;

    HouseAds ads;
    platform::LoggedAnalytics analytics;
    platform::LoggedAttribution attribution;
    Game game(*desktop, {ads, analytics, attribution}, ConfiguredSettings());

    desktop->Run([&engine = game.GetEngine()](float seconds, std::span<const platform::InputEvent> events) {
        engine.RunFrame(seconds, events);
        engine.Present();
    });
    return EXIT_SUCCESS;
}
