#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/ObjectOrTemplate.h"

namespace game {

/// Hit points of an aircraft or drone: hit feedback, smoke below 60, and on death the crash
/// effect or wreck and the removal of the aircraft.
class DamageManager : public engine::Component {
  public:
    /// One is played at random at every hit.
    std::vector<engine::AudioClip> HitSound;
    /// Wreck or explosion spawned on death.
    engine::Template Effect;
    /// Hit points.
    int HP = 100;
    /// Effects by index: 0 crash template for a "water" killer, 1 crash template for a "Terrain"
    /// killer, 2 smoke emitter object, 3 unused, 4 template spawned at every hit.
    std::vector<ObjectOrTemplate> paticle;
    /// Stored with the scene; no behaviour.
    bool deadflag = false;

    /// Sets up the own health bar with HP.
    void Start() override;

    /// Takes damage from killer (the projectile, or what the aircraft crashed into).
    void ApplyDamage(int damage, engine::GameObject* killer);

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<DamageManager>& t);

  private:
    void Dead();
};

}  // namespace game
