#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Sprays small pictures from its object's rectangle. A range is written "min max", or as one number.
///
/// Fields: sprites, colors (one is picked for each particle), additive, autoPlay (true: whenever it is shown), loop,
/// prewarm, delay, duration, rate, burst, worldSpace, life, speed, direction (degrees), radius, particleSize, angle,
/// spin (all six ranges), gravity, drag, endScale, fadeIn, fadeOut (shares of the life), lengthScale, velocityScale
/// (these two stretch a particle along its path), emitting (for animations).
/// Gravity pulls down in the world, in its units, however the object is turned or scaled. Hiding clears the particles.
class ParticleSystem : public Graphic {
public:
    static constexpr int kMaxParticles = 1000;

    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts emitting from the beginning.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop() { m_playing = false; }
    bool IsEmitting() const;
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    void LimitRemainingLife(float seconds);
    /// Runs ahead without restarting.
    void Simulate(float seconds);

    float Gravity() const { return m_gravity; }
    void SetGravity(float gravity) { m_gravity = gravity; }
    float LengthScale() const { return m_lengthScale; }
    void SetLengthScale(float scale) { m_lengthScale = scale; }
    float VelocityScale() const { return m_velocityScale; }
    void SetVelocityScale(float scale) { m_velocityScale = scale; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(Painter& painter) override;
    void ListSprites(std::vector<Sprite>& sprites) const override;

private:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float life = 0;
        int sprite = 0;
    };

    void SetEmitting(bool emitting);
    void Emit(float seconds, Vec2 pull);
    void Spawn(float age, Vec2 pull);
    void Advance(Particle& particle, float seconds, Vec2 pull) const;
    float LongestLife() const { return std::max(m_life.x, m_life.y); }
    float Roll(Vec2 range) { return m_random.Float(range.x, range.y); }
    float Opacity(const Particle& particle) const;
    Quad Shape(const Particle& particle, const Sprite& sprite) const;

    std::vector<Sprite> m_sprites;
    std::vector<Color> m_colors;
    bool m_additive = false;
    bool m_autoPlay = true;
    bool m_loop = false;
    bool m_prewarm = false;
    bool m_worldSpace = false;
    float m_delay = 0;
    float m_duration = 1;
    float m_rate = 0;
    int m_burst = 0;
    Vec2 m_life{1};
    Vec2 m_speed{100};
    Vec2 m_direction{0, 360};
    Vec2 m_radius{0};
    Vec2 m_particleSize{32};
    Vec2 m_angle{0};
    Vec2 m_spin{0};
    float m_gravity = 0;
    float m_drag = 0;
    float m_endScale = 1;
    float m_fadeIn = 0;
    float m_fadeOut = 0;
    float m_lengthScale = 0;
    float m_velocityScale = 0;

    bool m_playing = false;
    double m_timePlayed = 0;
    RandomStream m_random{0};
    std::vector<Particle> m_particles;
};

}  // namespace engine
