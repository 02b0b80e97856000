#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/RouteFollower.h"

namespace game {

/// Drives a truck along a patrol route while the player is within 600, waiting for obstacles.
class TruckBehaviours : public RouteFollower {
  public:
    /// The player; the scene object "Player" when unset at start.
    engine::Ref<engine::GameObject> player;
    /// Tyre-dust emitter; the child "TireDust" when unset at start.
    engine::Ref<engine::GameObject> dustTrans;
    /// Stop while something lies within 10 units ahead.
    bool moveMode = true;

    /// Resolves the player and the dust, registers with the route, picks the first point.
    void Start() override;
    /// Stands (dust off) beyond 600, else waits for obstacles or drives one route step.
    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<TruckBehaviours>& t);

  private:
    void setDust(bool on);
};

}  // namespace game
