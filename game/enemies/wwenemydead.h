#pragma once

#include "engine/core/Component.h"

namespace game {

/// A falling wreck: tips its nose down towards 60 degrees while gliding on at 20 units/s.
class wwenemydead : public engine::Component {
  private:
    float b = 0;

  public:
    /// One frame of the glide.
    void Update() override;
};

}  // namespace game
