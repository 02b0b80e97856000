#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/sdl/InputAction.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

class Engine;
class ScriptedInput;
class AudioBackend;
class PlatformBackend;
class SdlInput;
namespace gl {
class GlSceneRenderer;
class GlOverlay;
struct RenderStats;
}  // namespace gl

/// The desktop (and later phone) side of a windowed run: the window, the player's devices, the
/// 3D view with its overlay, the sound device and the browser. It owns everything that talks
/// to SDL, OpenGL and OpenAL; the game sees only the engine's state.
class WindowedHost {
  public:
    WindowedHost();
    WindowedHost(const WindowedHost&) = delete;
    WindowedHost& operator=(const WindowedHost&) = delete;
    ~WindowedHost();

    /// Opens the window, the renderer and the input devices; false with error.
    bool open(const WindowOptions& options, std::string& error);
    /// The sound backend for the engine's audio service: OpenAL on the default device, or the
    /// silent one (said once in the log) when there is no device.
    std::unique_ptr<AudioBackend> createAudioBackend();
    /// The backend that opens addresses.
    std::unique_ptr<PlatformBackend> createPlatformBackend();

    /// Begins a frame: reads the events since the last one. Window changes reach the engine's
    /// screen size, closing the window asks the engine to quit, and the player's input becomes
    /// actions (applied to input and appended to actions). While the window is minimised or
    /// unfocused it waits, with the sound paused.
    void poll(Engine& engine, ScriptedInput& input, std::vector<InputAction>& actions);
    /// Real seconds from the previous frame's poll to this one's (waiting not counted).
    float frameTime() const { return frameTime_; }
    /// Draws the loaded scenes and the frame's overlay, then shows it.
    void present(Engine& engine);
    /// Draws the current state again and saves it as a PNG; false with error.
    bool saveScreenshot(Engine& engine, const std::string& file, std::string& error);
    /// What the last frame drew.
    const gl::RenderStats& stats() const;
    /// The window.
    SdlWindow& window() { return window_; }
    /// The text of the F1 panel: the window title (name and version) above the controls.
    const std::string& helpText() const { return help_; }

  private:
    void draw(Engine& engine);
    void waitWhileInactive(Engine& engine);
    void setSoundPaused(bool paused);

    SdlWindow window_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<gl::GlSceneRenderer> scene_;
    std::unique_ptr<gl::GlOverlay> overlay_;
    std::uint64_t lastFrame_ = 0;
    float frameTime_ = 0;
    bool showHelp_ = false;
    std::string help_;
};

}  // namespace engine
