#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Launches guided missiles on a timer while switched to shootable.
class ShootGuideMissile : public engine::Component {
  public:
    /// Stored with the scene, no behaviour.
    engine::Ref<engine::GameObject> target;
    /// Launch point and direction.
    engine::Ref<engine::Transform> shootPos;
    /// The missile template.
    engine::Template missile;
    /// Firing allowed (switched by the helicopter's combat logic).
    bool shootable = false;
    /// Seconds between launches.
    float shootInterval = 3;

  private:
    float lastShootTime = 0;

  public:
    /// Launches when shootable and the interval has passed.
    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<ShootGuideMissile>& t);
};

}  // namespace game
