#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/sdl/InputAction.h"

namespace engine {
class WindowedHost;
}

namespace app {

class GameRunner;

/// The windowed side of a run: the window host steps the frames on real time with the player's
/// input, shows each frame, records the input as a replayable script (--record) and saves the
/// last frame (--screenshot).
class WindowedSession {
  public:
    explicit WindowedSession(GameRunner& runner);
    WindowedSession(const WindowedSession&) = delete;
    WindowedSession& operator=(const WindowedSession&) = delete;
    ~WindowedSession();

    /// Opens the window (before the engine's services are installed); false with error.
    bool open(std::string& error);
    /// Opens the --record file, if any; false with error.
    bool startRecording(std::string& error);
    /// The host (window, renderer, devices).
    engine::WindowedHost& host() { return *host_; }
    /// Before a frame: the player's input and the real frame time; false when the player
    /// closed the window.
    bool beginFrame();
    /// After a frame: shows it.
    void endFrame();
    /// At the end of the run: the screenshot and the rest of the recording; false with error.
    bool finish(std::string& error);

  private:
    void writeHeader();
    void record(const std::vector<engine::InputAction>& actions, float dt);
    void flushFrames();

    GameRunner& runner_;
    std::unique_ptr<engine::WindowedHost> host_;
    std::vector<engine::InputAction> actions_;
    std::ofstream recording_;
    long long pendingFrames_ = 0;
    float recordedDt_ = 0;
    bool headerWritten_ = false;
};

/// The script line of an input action ("tilt X Y Z", "zone I down", "pointer X Y", "key back").
std::string scriptLine(const engine::InputAction& action);
/// A frame time as written in a script: read back it gives the same float.
std::string exactNumber(float value);

}  // namespace app
