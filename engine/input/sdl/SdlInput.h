#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/sdl/InputAction.h"
#include "engine/input/sdl/TiltMixer.h"

namespace engine {

/// What the input translation needs to know of the screen this frame.
struct InputScreen {
    /// Drawable size in pixels (the game's screen).
    int width = 1280;
    int height = 720;
    /// Pixels per window point (high-DPI).
    float pixelScale = 1;
    /// True while a touch controller lays out its zones: a press on a zone then holds it.
    bool zonesLive = false;
};

/// Turns SDL's keyboard, mouse, touch, gamepad and accelerometer events into input actions.
/// Keys: W forward, S backward, Space gun, Q missile, E guided missile (the five touch zones);
/// arrow keys and A/D tilt; Escape (and a phone's back key) is the back key. The left mouse
/// button and fingers press a touch zone under them while zones are live, else click there;
/// dragging with the right mouse button held tilts. Gamepad: left stick tilts, A gun, X missile,
/// Y guided missile, right/left shoulder forward/backward, B or Start the back key.
class SdlInput {
  public:
    SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    /// Opens the accelerometer and gamepads present (needs SDL's events running).
    void openDevices();
    /// Takes one event; its actions go to out. True when it was an input event.
    bool handle(const SDL_Event& event, const InputScreen& screen, std::vector<InputAction>& out);
    /// Ends a frame of dt seconds: a changed tilt goes to out.
    void finishFrame(float dt, std::vector<InputAction>& out);
    /// Where the mouse is (pixels, origin bottom-left), for hovering.
    Vec2 pointer() const { return pointer_; }

    /// The help text of these controls.
    static const char* helpText();

  private:
    void press(int zone, std::vector<InputAction>& out);
    void release(int zone, std::vector<InputAction>& out);
    void pointerDown(long long source, Vec2 pixel, const InputScreen& screen,
                     std::vector<InputAction>& out);
    void pointerUp(long long source, std::vector<InputAction>& out);
    void keyChanged(SDL_Scancode key, bool down, std::vector<InputAction>& out);
    void updateKeyTilt();
    Vec2 toPixels(float x, float y, const InputScreen& screen) const;

    TiltMixer tilt_;
    std::optional<Vec3> sentTilt_;
    std::array<int, 5> holders_{};
    std::map<long long, int> pointerZones_;  // press source -> zone held (-1: none)
    std::set<SDL_Scancode> keys_;
    std::optional<Vec2> dragStart_;
    Vec2 pointer_{0};
    Vec2 stick_{0};
    SDL_Sensor* sensor_ = nullptr;
    std::vector<SDL_GameController*> pads_;
};

}  // namespace engine
