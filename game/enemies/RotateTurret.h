#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Yaws a ship's or truck's turret towards the player within its range.
class RotateTurret : public engine::Component {
  public:
    /// The player; the scene object "Player" when unset at start.
    engine::Ref<engine::GameObject> player;
    /// Stored with the scene, no behaviour.
    engine::Ref<engine::GameObject> parent;
    /// 0: range 200; 1: range 150; other values: range 0.
    int kind = 0;

  private:
    float shootableDistance = 0;
    engine::Vec3 deltaPos{0};

  public:
    /// Finds the player and sets the range from kind.
    void Start() override;
    /// Turns towards the player in the horizontal plane.
    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<RotateTurret>& t);
};

}  // namespace game
