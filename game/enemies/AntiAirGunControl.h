#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Turns an anti-aircraft gun's body about the vertical and points its barrel at the player.
class AntiAirGunControl : public engine::Component {
  public:
    /// The player; the scene object "Player" when unset at start.
    engine::Ref<engine::GameObject> player;
    /// The part that turns about the vertical.
    engine::Ref<engine::Transform> gunBody;
    /// The barrel, pointed straight at the player.
    engine::Ref<engine::Transform> gunTurret;
    /// Tracking range; must be set in the scene.
    float shootableDistance = 0;

  private:
    engine::Vec3 deltaPos{0};
    engine::Vec3 deltaPos1{0};
    engine::Quat newRot{1, 0, 0, 0};
    engine::Ref<engine::Transform> myTransform;

  public:
    /// Finds the player and caches the own object.
    void Start() override;
    /// Tracks the player within range.
    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<AntiAirGunControl>& t);
};

}  // namespace game
