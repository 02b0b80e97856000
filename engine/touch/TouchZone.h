#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// One on-screen zone of the touch controls.
class TouchZone {
  public:
    /// Index 0..4 (TouchController::kForward ... kGuidedMissile).
    int index = 0;
    /// Short caption drawn on the zone.
    std::string label;
    /// Area on screen in pixels, origin bottom-left.
    Rect rect;

    /// True in this frame: held, or went down in it (a release inside the frame still counts).
    bool PressedThisFrame() const { return pressed_; }
    /// Fingers (and the primary pointer) inside the zone in this frame.
    int fingers() const { return fingers_; }

  private:
    friend class TouchController;
    bool pressed_ = false;
    int fingers_ = 0;
};

}  // namespace engine
