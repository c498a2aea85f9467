#pragma once

#include <string_view>

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

/// Sorting, scaling and ending whole particle effects.
namespace CommonFunctions {

void SetObjPsRenderLayerAndOrder(engine::Object* obj, std::string_view layer, int order);
/// Sets the scale of every emitter, and multiplies its gravity and stretch to match.
void ApplayScaleToPSObjects(engine::Object* root, float scale);
/// Stops emitting. A `setLifeTime` above 0 is the longest that a particle still lives; with `simulateOnLifeTime` the
/// system and those below it leap ahead by twice that, which clears them at once.
void StopParticleSystems(engine::ParticleSystem* ps, float setLifeTime, bool simulateOnLifeTime);
void StopAllParticleSystems(engine::Object* obj, float setLifeTime, bool simulateOnLifeTime);

}  // namespace CommonFunctions
