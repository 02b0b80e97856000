#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Keeps its object on the player while spinning it slowly about its up axis.
class FollowTargetPatrol : public engine::Component {
  public:
    /// The followed object; the scene object "Player" when unset at start.
    engine::Ref<engine::GameObject> player;
    /// Spin in degrees per second.
    float rotateSpeed = 1;

    /// Finds the player when unset.
    void Start() override;
    /// Moves onto the player and spins.
    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<FollowTargetPatrol>& t);
};

}  // namespace game
