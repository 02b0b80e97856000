#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Fires bursts of bullets at the visible player within range, resting between bursts.
class ShootBullet : public engine::Component {
  public:
    /// The player; the scene object "Player" when unset at start.
    engine::Ref<engine::GameObject> player;
    /// The bullet.
    engine::Template bullet;
    /// Radius of the random aim error.
    float rndRange = 3;
    /// Time between shots within a burst.
    float shootInterval = 0.2f;
    /// Length of a burst.
    float shootDuringTime = 1;
    /// Pause between bursts.
    float shootRestTime = 2;
    /// 0: range 200; 1: range 150; other values: range 0 (never fires).
    int kind = 0;

  private:
    float shootableDistance = 0;
    float lastRestTime = 0;
    float shootingTime = 0;
    float lastShootTime = 0;
    bool restFlag = false;
    engine::Ref<engine::Transform> myTransform;

  public:
    /// Finds the player, caches the muzzle and sets the range from kind.
    void Start() override;
    /// Burst timing and firing.
    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<ShootBullet>& t);
};

}  // namespace game
