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

/// The current frame's input, for game code.
class Input {
  public:
    /// Device acceleration in g.
    static Vec3 acceleration();
    /// Primary pointer position in pixels (origin bottom-left).
    static Vec2 mousePosition();
    /// Primary pointer held.
    static bool GetMouseButton(int button = 0);
    /// Primary pointer went down in this frame.
    static bool GetMouseButtonDown(int button = 0);
    /// Primary pointer went up in this frame.
    static bool GetMouseButtonUp(int button = 0);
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
