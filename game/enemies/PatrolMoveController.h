#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/RouteFollower.h"

namespace game {

/// Steers its object along a patrol route, looping or back and forth.
class PatrolMoveController : public RouteFollower {
  public:
    /// Registers with the route and picks the first point.
    void Start() override;
    /// One route step.
    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<PatrolMoveController>& t);
};

}  // namespace game
