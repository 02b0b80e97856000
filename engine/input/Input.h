#pragma once

#include <vector>

#include "engine/core/InputState.h"
#include "engine/core/Math.h"

namespace engine {

/// The current frame's input, for game code.
class Input {
  public:
    /// Device acceleration in g.
    static Vec3 acceleration();
    /// Primary pointer position in pixels (origin bottom-left).
    static Vec2 mousePosition();
    /// Primary pointer went down in this frame.
    static bool GetMouseButtonDown(int button = 0);
    /// The back key was released in this frame.
    static bool backKeyUp();
    /// Fingers on the screen in this frame.
    static const std::vector<Touch>& touches();
    /// The whole state.
    static const InputState& state();
};

/// The screen size in pixels.
class Screen {
  public:
    static int width();
    static int height();
};

}  // namespace engine
