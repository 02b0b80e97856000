#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Trigger, shot interval, magazine and sounds shared by the twin-barrelled gun and rocket pods:
/// while the trigger is held every physics step attempts a shot, at most one per shotInterval,
/// each launching a pair of projectiles from the pod's own magazine.
class WeaponPod : public engine::Component {
  public:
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
    static void Reflect(engine::TypeBuilder<WeaponPod>& t);

  protected:
    /// Launches the pair of projectiles of one shot (nothing when the pod has no template).
    virtual void launchPair() = 0;
    /// Muzzle i of bulletpos; throws MissingReference when it is missing.
    const engine::Transform& muzzle(int i) const;

  private:
    void playOnce(const engine::AudioClip& clip) const;

    bool isFireing = false;
    float lastShotTime = 0;
};

}  // namespace game
