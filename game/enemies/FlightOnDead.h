#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Receiver of the jet's death notice; it does nothing.
class FlightOnDead : public engine::Component {
  public:
    /// Receiver of "OnDead"; does nothing.
    void OnDead(engine::GameObject* killer) { (void)killer; }

    /// Registers the methods for scene data.
    static void Reflect(engine::TypeBuilder<FlightOnDead>& t);
};

}  // namespace game
