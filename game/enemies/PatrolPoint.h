#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// One point of a patrol route; followers steer towards its cached position.
class PatrolPoint : public engine::Component {
  public:
    /// Cached world position: taken when loaded, refreshed by the route's closest-point search.
    engine::Vec3 position{0};

    /// Caches the point object's position before any start hook runs.
    void Awake() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<PatrolPoint>& t);
};

}  // namespace game
