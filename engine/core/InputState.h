#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One finger on the screen (pixels, origin bottom-left).
struct Touch {
    /// What happened to the finger in this frame.
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    int fingerId = 0;
    Vec2 position{0};
    Phase phase = Phase::Began;
};

/// The input of one frame, as sampled at its start.
struct InputState {
    /// Device acceleration in units of g (x across the screen, y along it, z out of it).
    Vec3 acceleration{0, 0, -1};
    /// Primary pointer position in pixels, origin bottom-left.
    Vec2 pointerPosition{0};
    /// Primary pointer held down.
    bool pointerHeld = false;
    /// Primary pointer went down in this frame.
    bool pointerDown = false;
    /// Primary pointer went up in this frame.
    bool pointerUp = false;
    /// The back key was released in this frame.
    bool backReleased = false;
    /// Fingers on the screen in this frame (the ones that ended in it included).
    std::vector<Touch> touches;
};

/// Where the input of each frame comes from (the SDL backend, the scripted backend).
class InputBackend {
  public:
    virtual ~InputBackend() = default;
    /// Fills the state of the frame that begins now.
    virtual void sample(InputState& state) = 0;
};

}  // namespace engine
