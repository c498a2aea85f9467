/*
 * Hands the attribution token from the game's settings to the attribution service.
 */
#include "online/analytics/Cube.h"

#include "core/app/Game.h"
#include "engine/templates/Fields.h"
#include "platform/Attribution.h"

ENGINE_COMPONENT(Cube);

void Cube::Start() {
    Game::Services().attribution.TrackEvent(Game::Settings().attributionToken);
}
