#pragma once

#include "engine/core/Component.h"

namespace game {

/// Removes a short-lived water effect 1 s after its first frame.
class waterparticletime : public engine::Component {
  public:
    /// Requests removal 1 s later (the first request wins).
    void Update() override;
};

}  // namespace game
