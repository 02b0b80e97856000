#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Twin-barrelled rocket pod: spawns two rockets per shot from its physics step while its
/// trigger is held, at most once every shotInterval, from its own magazine.
class MissileCS : public engine::Component {
  public:
    /// The projectile.
    engine::Template missileObj;
    /// Played for each shot.
    engine::AudioClip shotSound;
    /// Played when the magazine is empty.
    engine::AudioClip emptySound;
    /// Played by Reload.
    engine::AudioClip reloadSound;
    /// Minimum time between shots.
    float shotInterval = 0.175f;
    /// The magazine never runs down.
    bool unlimitedAmmo = false;
    /// Magazine size after Reload.
    int bulletCapacity = 40;
    /// Shots left.
    int bulletCount = 40;
    /// Muzzles 0 and 1.
    std::vector<engine::Ref<engine::Transform>> bulletpos;

    /// Releases the trigger.
    void Start() override;
    /// Attempts a shot while the trigger is held.
    void FixedUpdate() override;

    /// Press (true) or release (false) of the trigger; a press fires at once.
    void SetTriggerState(bool fire);
    /// Refills the magazine.
    void Reload();
    /// One shot attempt.
    void FireBullet();

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<MissileCS>& t);

  private:
    bool isFireing = false;
    float lastShotTime = 0;
};

}  // namespace game
