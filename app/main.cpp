#include <cstdlib>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopPlatform.h"

int main() {
    const auto desktop = platform::DesktopPlatform::Open("Quendrix");
    if (!desktop) return EXIT_FAILURE;

    engine::Engine engine(*desktop);
    engine::Scene().Load("Scenes/loading");
    desktop->Run([&engine](float seconds, std::span<const platform::InputEvent> events) {
        engine.RunFrame(seconds, events);
        engine.Present();
    });
    return EXIT_SUCCESS;
}
