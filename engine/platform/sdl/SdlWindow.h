#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// How the game window opens.
struct WindowOptions {
    /// Title bar text (also heads the F1 help).
    std::string title = "Rotorfall";
    /// Size in screen points (the drawable may hold more pixels on a high-DPI display).
    int width = 1280;
    int height = 720;
    /// Waits for the display's refresh before showing a frame.
    bool vsync = true;
    /// Starts full-screen (desktop resolution).
    bool fullscreen = false;
    /// Asks for an OpenGL ES 3.0 context (as phones have, and WebGL 2 is) instead of desktop
    /// 3.3 core.
#ifdef __EMSCRIPTEN__
    bool openGlEs = true;
#else
    bool openGlEs = false;
#endif
};

/// The SDL window with its OpenGL 3.3 core context: resizable and high-DPI aware, with a
/// full-screen toggle (F11, Alt+Enter). It tracks whether the game may advance: not while the
/// window is minimised or has lost the input focus.
class SdlWindow {
  public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    /// Opens the window and its context; false with error when there is no display or no
    /// OpenGL 3.3 (or ES 3.0).
    bool open(const WindowOptions& options, std::string& error);
    /// Takes a window event or a full-screen key; true when the event was one of them.
    bool handle(const SDL_Event& event);
    /// Switches between windowed and full-screen.
    void toggleFullscreen();
    /// True while full-screen.
    bool fullscreen() const { return fullscreen_; }
    /// True while the game may advance (shown and focused).
    bool active() const { return shown_ && focused_; }
    /// The window size in pixels of the drawable (what the game sees as the screen).
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    /// Pixels per screen point (above 1 on high-DPI displays).
    float pixelScale() const { return pixelScale_; }
    /// Shows the frame drawn since the last swap.
    void swap();
    /// The SDL window and GL context (for the overlay backend).
    SDL_Window* window() const { return window_; }
    void* glContext() const { return context_; }

  private:
    void updateSize();
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float pixelScale_ = 1;
    bool fullscreen_ = false;
    bool shown_ = true;
    bool focused_ = true;
    bool videoStarted_ = false;
};

}  // namespace engine
