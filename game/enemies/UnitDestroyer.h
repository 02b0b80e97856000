#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace game {

/// Health, damage display and death of a ship, truck or anti-aircraft gun: the shared part of
/// ShipDestroyer, TruckDestroyer and AntiAirGunDestroyer. Receives "SetDamage".
class UnitDestroyer : public engine::Component {
  public:
    /// Current health; the scene may set the starting value.
    float health = 100;
    /// Below this the unit shows damage.
    float blameHealth = 20;
    /// Points where damage and destruction effects appear.
    std::vector<engine::Ref<engine::Transform>> blamePos;

  protected:
    bool blameFlag = false;

  public:
    /// Damage effect (smoke, fire).
    engine::Template blameParticle;
    /// Destruction burst.
    engine::Template destroyParticle;
    /// Parts whose main texture changes when damaged.
    std::vector<engine::Ref<engine::MeshRenderer>> beChangedRenderer;
    /// Replacement textures, by the same index.
    std::vector<engine::Texture> destroyedTexture;
    /// The unit's guns (each carries a ShootBullet).
    std::vector<engine::Ref<engine::GameObject>> sBullet;

    /// Initialises the unit's health bar with the starting health.
    void Start() override;

    /// Takes damage: display once below blameHealth, death step at 0 or below, health bar.
    void SetDamage(int damage);
    /// True once the unit has lowered the kill count.
    bool Counted() const { return counted; }

  protected:
    /// The unit's own step of the damage display.
    virtual void blameStep() = 0;
    /// The unit's death step (runs again on every hit while dead).
    virtual void deathStep() = 0;
    /// Destruction burst at every blame point (attached to the unit and removed after 3 s
    /// when attach), then the guns are switched off.
    void burstAndSilence(bool attach);
    /// Switches off the RotateTurret of every entry.
    static void silenceTurrets(const std::vector<engine::Ref<engine::GameObject>>& turrets);
    /// Makes every rigid body of the unit and its children non-kinematic.
    void loosenParts();
    /// Lowers GamePlayManager's EnemyCount, once per unit.
    void countKill();
    /// Registers the shared fields in each unit's Reflect.
    template <class T>
    static void reflectShared(engine::TypeBuilder<T>& t);

  private:
    void SetBlame();
    bool counted = false;
};

template <class T>
void UnitDestroyer::reflectShared(engine::TypeBuilder<T>& t) {
    t.field("health", &UnitDestroyer::health)
        .field("blameHealth", &UnitDestroyer::blameHealth)
        .field("blamePos", &UnitDestroyer::blamePos)
        .field("blameParticle", &UnitDestroyer::blameParticle)
        .field("destroyParticle", &UnitDestroyer::destroyParticle)
        .field("beChangedRenderer", &UnitDestroyer::beChangedRenderer)
        .field("destroyedTexture", &UnitDestroyer::destroyedTexture)
        .field("sBullet", &UnitDestroyer::sBullet)
        .method("SetDamage", &UnitDestroyer::SetDamage);
}

}  // namespace game
