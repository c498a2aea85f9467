#pragma once

#include "engine/render/Graphic.h"

namespace engine {

/// Sprays small pictures from its object's rectangle. A range is written "min max", or as one number.
///
/// Fields: sprites, colors (one is picked for each particle), additive, autoPlay (true: whenever it is shown), loop,
/// prewarm, delay, duration, rate, burst, worldSpace, life, speed, direction (degrees), radius, particleSize, angle,
/// spin (all six ranges), gravity, drag, endScale, fadeIn, fadeOut (shares of the life), lengthScale, velocityScale
/// (these two stretch a particle along its path), emitting (for animations).
class ParticleSystem : public Graphic {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    bool IsEmitting() const;
    int ParticleCount() const;
    void LimitRemainingLife(float seconds);
    /// Runs ahead without restarting.
    void Simulate(float seconds);

    float Gravity() const;
    void SetGravity(float gravity);
    float LengthScale() const;
    void SetLengthScale(float scale);
    float VelocityScale() const;
    void SetVelocityScale(float scale);

    void Draw(Painter& painter) override;
};

}  // namespace engine
