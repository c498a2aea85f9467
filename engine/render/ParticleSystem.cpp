/*
 * Simulates short-lived particles and draws each as one quad. Every step moves the living
 * particles, erases those whose life is over, and then emits new ones from bursts and a steady
 * rate, both timed by m_timePlayed. Positions and velocities are kept in world or object
 * coordinates, as m_worldSpace says, and the pull of gravity and the Painter call follow the same
 * choice. Spawn ages a newborn by the time since its birth, so the step that creates it must not
 * advance it again.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Fields.h"

namespace engine {
namespace {

// Least time between bursts, so that a duration of 0 neither divides by zero nor makes endless
// bursts in Emit.
constexpr float kShortestCycle = 0.01f;
/// Below this, the formula for motion under drag loses more to rounding than ignoring the drag does.
constexpr float kLeastDrag = 0.01f;

const Sprite kPlainSquare;

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Inherit<Graphic>();
    fields.Add("sprites", &Self::m_sprites).Add("colors", &Self::m_colors).Add("additive", &Self::m_additive);
    fields.Add("autoPlay", &Self::m_autoPlay).Add("loop", &Self::m_loop).Add("prewarm", &Self::m_prewarm);
    fields.Add("delay", &Self::m_delay).Add("duration", &Self::m_duration);
    fields.Add("rate", &Self::m_rate).Add("burst", &Self::m_burst).Add("worldSpace", &Self::m_worldSpace);
    fields.Add("life", &Self::m_life).Add("speed", &Self::m_speed).Add("direction", &Self::m_direction);
    fields.Add("radius", &Self::m_radius).Add("particleSize", &Self::m_particleSize);
    fields.Add("angle", &Self::m_angle).Add("spin", &Self::m_spin);
    fields.Add("gravity", &Self::m_gravity).Add("drag", &Self::m_drag).Add("endScale", &Self::m_endScale);
    fields.Add("fadeIn", &Self::m_fadeIn).Add("fadeOut", &Self::m_fadeOut);
    fields.Add("lengthScale", &Self::m_lengthScale).Add("velocityScale", &Self::m_velocityScale);
    fields.AddProperty("emitting", &Self::IsEmitting, &Self::SetEmitting);
}

void ParticleSystem::OnCreate() {
    m_random = RandomStream(Renderer().NextEffectSeed());
}

void ParticleSystem::OnEnable() {
    if (m_autoPlay) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    m_particles.clear();
}

void ParticleSystem::Update() {
    Simulate(Time().Delta());
}

void ParticleSystem::Play() {
    m_playing = true;
    m_timePlayed = 0;
}

bool ParticleSystem::IsEmitting() const {
    // A looping effect emits as long as it plays. Any other stops counting as emitting after delay
    // plus duration, though m_playing stays true.
    return m_playing && (m_loop || m_timePlayed <= m_delay + m_duration);
}

// The clock restarts only on the change from off to on. Repeating true leaves it alone, even when
// an effect without loop has run out.
void ParticleSystem::SetEmitting(bool emitting) {
    // An animation writes its value in every frame.
    if (emitting && !m_playing) Play();
    m_playing = emitting;
}

void ParticleSystem::LimitRemainingLife(float seconds) {
    for (Particle& particle : m_particles) {
        const float remaining = particle.life - particle.age;
        if (remaining <= seconds) continue;
        // It keeps the share of its life that it has lived, so that its size and fade do not jump.
        particle.life *= seconds / remaining;
        // With life 4, age 1 and a limit of 1, life becomes 1.33 and age 0.33: a quarter is lived,
        // as before, and 1 second remains.
        particle.age = particle.life - seconds;
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0 || (!m_playing && m_particles.empty())) return;
    const Vec2 down{0, -m_gravity};
    // Particles in object coordinates need the pull in those too. On an object scaled by 2 it is
    // halved here, and drawing doubles it again.
    const Vec2 pull = m_worldSpace ? down : GetObject().LocalToWorld().Inverse().Direction(down);

    // This runs before Emit because newborns are advanced in Spawn, and erasing the dead first
    // makes room under kMaxParticles.
    for (Particle& particle : m_particles) Advance(particle, seconds, pull);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!m_playing) return;
    // The clock reads 0 only before the first step after Play, so warming up happens once. It
    // covers the delay and the longest life, which fills the effect as if it had long been
    // running.
    const bool warmsUp = m_prewarm && m_loop && m_timePlayed == 0;
    Emit(warmsUp ? seconds + m_delay + LongestLife() : seconds, pull);
}

/// Each particle is born at its own moment within the step, so a long frame gives what many short ones would.
void ParticleSystem::Emit(float seconds, Vec2 pull) {
    const double before = m_timePlayed - m_delay;
    m_timePlayed += seconds;
    const double now = m_timePlayed - m_delay;
    // Births are counted from the end of the delay. Whatever was born more than the longest life
    // ago is dead by now, and skipping it keeps the loops short after a long step.
    const double from = std::max({0.0, before, now - LongestLife()});
    const auto hasRoom = [this] { return ParticleCount() < kMaxParticles; };

    if (m_burst > 0) {
        const double cycle = std::max(m_duration, kShortestCycle);
        // Bursts fall on whole multiples of the cycle, from `from` up to but not including `now`,
        // so one on the border of two steps fires once. With a cycle of 1, a step from 0.9 to 1.1
        // fires burst 1 at age 0.1. Without loop, only burst 0 counts.
        for (double n = std::ceil(from / cycle); n < now / cycle && (m_loop || n == 0); ++n) {
            for (int i = 0; i < m_burst && hasRoom(); ++i) Spawn(static_cast<float>(now - n * cycle), pull);
        }
    }
    const double until = m_loop ? now : std::min<double>(now, m_duration);
    // At a rate of 10, a step from 0.25 to 0.5 runs n from 3 to 4, giving births at 0.3 and 0.4
    // with ages 0.2 and 0.1. A rate of 0 never enters the loop, so nothing is divided by it.
    for (double n = std::ceil(from * m_rate); n < until * m_rate && hasRoom(); ++n) {
        Spawn(static_cast<float>(now - n / m_rate), pull);
    }
}

void ParticleSystem::Spawn(float age, Vec2 pull) {
    const Object& object = GetObject();
    const Rect area = object.LocalRect();
    const Vec2 heading = Rotate({1, 0}, Roll(m_direction));

    Particle particle;
    particle.life = Roll(m_life);
    // Emit goes by the longest life, while this particle may have rolled a shorter one and be dead
    // already.
    if (age >= particle.life) return;
    particle.position = Vec2{Roll({area.min.x, area.max.x}), Roll({area.min.y, area.max.y})};
    // The offset and the velocity share one heading, so with positive values a particle flies
    // straight away from the point it was offset from.
    particle.position += heading * Roll(m_radius);
    particle.velocity = heading * Roll(m_speed);
    particle.size = Roll(m_particleSize);
    particle.angle = Roll(m_angle);
    particle.spin = Roll(m_spin);
    particle.sprite = m_random.Int(0, static_cast<int>(m_sprites.size()));
    if (!m_colors.empty()) particle.color = m_random.Pick(m_colors);

    if (m_worldSpace) {
        const Affine& toWorld = object.LocalToWorld();
        particle.position = toWorld * particle.position;
        particle.velocity = toWorld.Direction(particle.velocity);
        // The root of the area scale serves as one factor for both axes: scales of 2 and 8 give 4.
        // The absolute value covers mirrored objects.
        particle.size *= std::sqrt(std::abs(toWorld.Determinant()));
    }
    // Has to follow the conversion, since `pull` is in the same coordinates as the stored position
    // and velocity.
    Advance(particle, age, pull);
    m_particles.push_back(particle);
}

/// Solves the motion exactly, which holds for a step of any length.
void ParticleSystem::Advance(Particle& particle, float seconds, Vec2 pull) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    if (m_drag < kLeastDrag) {
        particle.position += (particle.velocity + pull * (seconds / 2)) * seconds;
        particle.velocity += pull * seconds;
        return;
    }
    // Under drag the velocity nears pull / drag, and `lost` is the part of the gap closed in this
    // step, 1 - e^(-drag * seconds) of it. expm1 keeps its precision when that exponent is tiny.
    const Vec2 terminal = pull / m_drag;
    const Vec2 lost = (particle.velocity - terminal) * -std::expm1(-m_drag * seconds);
    particle.position += terminal * seconds + lost / m_drag;
    particle.velocity -= lost;
}

float ParticleSystem::Opacity(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    // A fade of 0 fails the comparison, so it never divides by zero. With a fade-in of 0.2, a
    // particle that has lived 0.1 of its life is at half strength.
    const float rising = lived < m_fadeIn ? lived / m_fadeIn : 1;
    const float falling = 1 - lived < m_fadeOut ? (1 - lived) / m_fadeOut : 1;
    return std::min(rising, falling);
}

Quad ParticleSystem::Shape(const Particle& particle, const Sprite& sprite) const {
    // The longer side becomes 1, so the particle's size is the length of that side: a 64 by 32
    // picture gets 1 by 0.5.
    const Vec2 proportions = sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2(1);
    Vec2 size = proportions * (particle.size * Lerp(1.0f, m_endScale, particle.age / particle.life));
    Vec2 forward = Rotate({1, 0}, particle.angle);
    if (m_lengthScale > 0 || m_velocityScale > 0) {
        const float speed = glm::length(particle.velocity);
        // A particle at rest has no direction of travel and keeps its own angle.
        if (speed > 0) forward = particle.velocity / speed;
        size.x = size.x * (m_lengthScale > 0 ? m_lengthScale : 1) + speed * m_velocityScale;
    }

    const Color color = GetColor() * particle.color * Color::Gray(1, Opacity(particle));
    const Affine placement{forward, {-forward.y, forward.x}, particle.position};
    Quad quad = MakeQuad({-size / 2.0f, size / 2.0f}, sprite.Uv(), color);
    for (MeshVertex& corner : quad) corner.position = placement * corner.position;
    return quad;
}

void ParticleSystem::Draw(Painter& painter) {
    const auto blend = m_additive ? platform::Blend::Add : platform::Blend::Alpha;
    for (const Particle& particle : m_particles) {
        // An index past the end of the list, as any is when there are no sprites, falls back to
        // the plain square.
        const Sprite& sprite = particle.sprite < std::ssize(m_sprites) ? m_sprites[particle.sprite] : kPlainSquare;
        const auto& texture = sprite.GetTexture();
        // A sprite whose texture is null could not be loaded and is skipped, while the plain
        // square is drawn without a texture. The age test also keeps Shape and Opacity from
        // dividing by a life of 0.
        if (particle.age >= particle.life || (sprite && !texture)) continue;
        if (m_worldSpace) {
            painter.DrawWorldQuads(texture, Shape(particle, sprite), blend);
        } else {
            painter.DrawQuads(texture, Shape(particle, sprite), blend);
        }
    }
}

void ParticleSystem::ListSprites(std::vector<Sprite>& sprites) const {
    sprites.insert(sprites.end(), m_sprites.begin(), m_sprites.end());
}

}  // namespace engine
