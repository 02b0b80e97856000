#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// One simulated particle (world space).
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

/// A particle emitter simulated in the core (game time): while playing and enableEmission is
/// on it emits emissionRate particles a second along its object's forward axis within a cone,
/// never holding more than maxParticles; particles move, fall by gravityModifier and expire.
/// A burst is emitted at once each time it starts playing. The look over a particle's life
/// (growth, colour change, additive glow) is the renderer's. While nothing draws the scene
/// (Engine::sceneDrawn) it keeps no particles.
class ParticleSystem : public Component {
  public:
    /// The emission switch.
    bool enableEmission = true;
    /// Particles emitted per second.
    float emissionRate = 10;
    /// Most particles alive at once.
    int maxParticles = 1000;
    /// Start speed in units per second.
    float startSpeed = 5;
    /// Lifetime of a particle in seconds.
    float startLifetime = 5;
    /// Start size in units.
    float startSize = 1;
    /// Start colour.
    Color startColor;
    /// Half angle in degrees of the emission cone about the forward axis.
    float coneAngle = 25;
    /// Share of gravity (9.81 down) acting on particles.
    float gravityModifier = 0;
    /// Starts playing when the object awakes.
    bool playOnAwake = true;
    /// Particles emitted at once when it starts playing (a muzzle flash, a fireball).
    int burst = 0;
    /// A particle's size at the end of its life, as a multiple of its start size.
    float sizeGrowth = 1;
    /// When on, a particle's colour turns from startColor into endColor over its life; when
    /// off, it keeps its colour and fades out over the last quarter of its life.
    bool colorOverLifetime = false;
    /// Colour at the end of a particle's life (with colorOverLifetime).
    Color endColor{0.2f, 0.2f, 0.2f, 0};
    /// Drawn glowing: its light adds to what is behind it (fire, sparks, flashes).
    bool additive = false;

    void Awake() override;
    void Update() override;

    /// Starts emitting (keeps the particles alive); emits the burst when it was not playing.
    void Play();
    /// Stops emitting; live particles run out.
    void Stop();
    /// Removes every live particle.
    void Clear();
    /// Emits count particles at once (within maxParticles).
    void Emit(int count);
    /// True while playing.
    bool isPlaying() const { return playing_; }
    /// Live particles.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// The live particles.
    const std::vector<Particle>& particles() const { return particles_; }
    /// Advances the simulation by dt seconds (Update does it with the frame's game time).
    void Simulate(float dt);

    /// Registers the fields and methods for scene data.
    static void Reflect(TypeBuilder<ParticleSystem>& t);

  private:
    void emitOne();
    std::vector<Particle> particles_;
    std::minstd_rand random_{12345};
    float emitDebt_ = 0;
    bool playing_ = false;
};

}  // namespace engine
