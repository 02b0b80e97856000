#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Far above any effect of the game's; a scene cannot ask for millions of particles a frame.
constexpr double kMostParticles = 10000;
constexpr double kMostEmissionRate = 100000;

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    // Only drawing reads particles: a run that draws nothing keeps none.
    if (!Engine::current().sceneDrawn()) {
        particles_.clear();
        emitDebt_ = 0;
        return;
    }
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    if (!playing_)
        Emit(burst);
    playing_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Update drops every particle of a run that draws nothing: none is made there at all.
    if (Engine::exists() && !Engine::current().sceneDrawn())
        return;
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        emitOne();
}

void ParticleSystem::Simulate(float dt) {
    Vec3 gravity{0, -9.81f * gravityModifier, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // A lowered limit takes effect at once: the oldest particles go first.
    auto limit = static_cast<std::size_t>(std::max(0, maxParticles));
    if (particles_.size() > limit)
        particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(
                                                                      particles_.size() - limit));
    if (!playing_ || !enableEmission) {
        emitDebt_ = 0;
        return;
    }
    emitDebt_ += std::max(0.0f, emissionRate) * dt;
    while (emitDebt_ >= 1 && particleCount() < maxParticles) {
        emitOne();
        emitDebt_ -= 1;
    }
    if (particleCount() >= maxParticles)
        emitDebt_ = 0;  // a full emitter does not save up particles
}

void ParticleSystem::emitOne() {
    // A direction inside the cone about the forward axis, spread evenly by angle.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float tilt = coneAngle * unit(random_) * math::kDeg2Rad;
    float around = 2 * math::kPi * unit(random_);
    Vec3 local{std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around),
               std::cos(tilt)};
    Particle p;
    p.position = transform().position();
    p.velocity = transform().rotation() * local * startSpeed;
    p.lifetime = std::max(1e-3f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.field("enableEmission", &ParticleSystem::enableEmission)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .range(0, kMostEmissionRate)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .range(0, kMostParticles)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("coneAngle", &ParticleSystem::coneAngle)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("burst", &ParticleSystem::burst)
        .range(0, kMostParticles)
        .field("sizeGrowth", &ParticleSystem::sizeGrowth)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .field("endColor", &ParticleSystem::endColor)
        .field("additive", &ParticleSystem::additive)
        .method("Play", &ParticleSystem::Play)
        .method("Stop", &ParticleSystem::Stop)
        .method("Clear", &ParticleSystem::Clear)
        .method("Emit", &ParticleSystem::Emit);
}

}  // namespace engine
