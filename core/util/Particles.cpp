/*
 * Applies one change to each particle system that GetAllBelow finds in an effect. The lookup
 * reports a missing effect and returns an empty list, so the loops over it then do nothing.
 */
#include "core/util/Particles.h"

#include "core/util/SceneUtil.h"
#include "engine/render/ParticleSystem.h"

using engine::Object;
using engine::ParticleSystem;

namespace CommonFunctions {
namespace {

std::vector<ParticleSystem*> SystemsOf(const Object* effect) {
    if (!myassert(effect, "no particle effect")) return {};
    return effect->GetAllBelow<ParticleSystem>();
}

}  // namespace

void SetObjPsRenderLayerAndOrder(Object* obj, std::string_view layer, int order) {
    for (ParticleSystem* system : SystemsOf(obj)) SetSorting(system->GetObject(), layer, order);
}

void ApplayScaleToPSObjects(Object* root, float scale) {
    for (ParticleSystem* system : SystemsOf(root)) {
        system->GetObject().SetLocalScale(scale);
        // These three are multiplied while the local scale is set: two calls with 2 leave a scale
        // of 2 but four times the gravity.
        system->SetGravity(system->Gravity() * scale);
        system->SetLengthScale(system->LengthScale() * scale);
        system->SetVelocityScale(system->VelocityScale() * scale);
    }
}

void StopParticleSystems(ParticleSystem* ps, float setLifeTime, bool simulateOnLifeTime) {
    if (!ps) return;
    ps->Stop();
    if (setLifeTime <= 0) return;
    ps->LimitRemainingLife(setLifeTime);
    if (!simulateOnLifeTime) return;
    // Comes after the life limit: with 0.5 the particles have at most half a second left, and a
    // leap of 1 second outlasts them.
    for (ParticleSystem* system : SystemsOf(&ps->GetObject())) system->Simulate(2 * setLifeTime);
}

void StopAllParticleSystems(Object* obj, float setLifeTime, bool simulateOnLifeTime) {
    for (ParticleSystem* system : SystemsOf(obj)) StopParticleSystems(system, setLifeTime, simulateOnLifeTime);
}

}  // namespace CommonFunctions
