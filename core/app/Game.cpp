/*
 * Sets up and takes down one run of the game, with the engine living strictly inside the span in
 * which the settings and services can be reached.
 */
#include "core/app/Game.h"

#include "core/app/Globals.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

Game::Game(platform::Platform& device, OutsideServices services, BuildSettings settings)
    : m_services(services), m_settings(std::move(settings)) {
    // Set first, because Settings() and Services() read through this pointer.
    s_running = this;
    per_run::ResetAll();
    Globals::gCanShowDebugButtons = m_settings.debugPanel;

    m_engine.emplace(device);
    engine::Renderer().SetSortingLayers({"BackLayer", "AfterBackLayer", "CardsLayer", "HudLayer", "DialogsLayer",
                                         "AfterDialogsLayer", "TransferLayer", "AdLayer"});
    engine::Scene().Load("Scenes/loading");
}

Game::~Game() {
    // Destroyed explicitly while s_running is still set, so code that runs during the teardown can
    // still reach the settings.
    m_engine.reset();
    per_run::ResetAll();
    s_running = nullptr;
}
