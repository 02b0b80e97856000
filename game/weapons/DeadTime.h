#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Removes its object LifeTime seconds after start (effects, debris).
class DeadTime : public engine::Component {
  public:
    /// Seconds until the removal.
    float LifeTime = 3;

    /// Asks for the removal.
    void Start() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<DeadTime>& t);
};

}  // namespace game
