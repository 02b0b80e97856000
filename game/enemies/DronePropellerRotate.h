#pragma once

#include "engine/core/Component.h"

namespace game {

/// Spins a drone's propeller about its forward axis.
class DronePropellerRotate : public engine::Component {
  public:
    /// Turns by -500 degrees per second.
    void Update() override;
};

}  // namespace game
