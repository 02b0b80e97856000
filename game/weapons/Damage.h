#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/weapons/DamageBase.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace game {

/// Impact component of a projectile: on contact or when its fuse runs out it spawns its effect,
/// hands damage to the struck target's receiver (or, when explosive, to everything in its blast
/// radius) and removes the projectile.
class Damage : public DamageBase {
  public:
    /// Bursts and damages everything within ExplosionRadius instead of a direct hit.
    bool Explosive = false;
    /// Blast radius.
    float ExplosionRadius = 20;
    /// Strength of the blast's physical push.
    float ExplosionForce = 1000;
    /// Whether contacts are acted on at all.
    bool HitedActive = true;
    /// Fuse time; 0 or less means no fuse.
    float TimeActive = 0;
    /// Draws the fuse time at start between half of TimeActive and TimeActive.
    bool RandomTimeActive = false;

    /// Notes the start time, draws the fuse, keeps the projectile off its owner's collider and
    /// lets it pass through the objects whose contacts it ignores.
    void Start() override;
    /// Enforces the 5 s limit and burns the fuse.
    void Update() override;
    /// Acts on a contact by the struck object's tag.
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Ends the projectile with its hit effect and, when explosive, the blast.
    void Active();
    /// Ends the projectile with its hit effect only.
    void ActiveE();
    /// Ends the projectile with the splash effect and, when explosive, the blast.
    void WaterActive();

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<Damage>& t);

  private:
    void spawnEffect(const engine::Template& effect);
    void end(bool blast);
    void NormalDamage(const engine::Collision& collision);
    void ExplosionDamage();
    void pushAway(engine::GameObject& object);

    float timetemp = 0;
    bool ended = false;  // the projectile was ended once; later contacts and fuses do nothing
};

}  // namespace game
