#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

SdlWindow::~SdlWindow() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const WindowOptions& options, std::string& error) {
#if defined(__SANITIZE_ADDRESS__)
    // SDL's D-Bus connection and the GL driver keep allocations until the process ends; they
    // are not ours to free, so the leak checker leaves what is allocated while opening alone.
    __lsan::ScopedDisabler systemAllocations;
#endif
#if defined(__linux__) && !defined(__ANDROID__)
    // A Linux desktop names its display in the environment; without one SDL's probing only
    // prints noise before it fails.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        error = "no display";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    // Without a display SDL falls back to drawing off screen; a player would see nothing, so
    // that counts as no display unless asked for by name (SDL_VIDEODRIVER=offscreen).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::strcmp(driver, "offscreen") == 0 &&
        !(asked && std::strcmp(asked, "offscreen") == 0)) {
        error = "no display";
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.openGlEs ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string(options.openGlEs ? "no OpenGL ES 3.0 context: "
                                             : "no OpenGL 3.3 core context: ") +
                SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Adaptive vsync where the driver has it, else plain vsync.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    if (!options.vsync)
        SDL_GL_SetSwapInterval(0);
    fullscreen_ = options.fullscreen;
    updateSize();
    return true;
}

bool SdlWindow::handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool altEnter =
            (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
        if (key == SDLK_F11 || altEnter) {
            toggleFullscreen();
            return true;
        }
        return false;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_))
        return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            updateSize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            shown_ = false;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            shown_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
#ifndef __EMSCRIPTEN__
            // (A page plays on without the keyboard focus; it stops while hidden.)
            focused_ = false;
#endif
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        default:
            break;
    }
    return true;
}

void SdlWindow::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    updateSize();
}

void SdlWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::updateSize() {
    int points = 0, pointsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    SDL_GL_GetDrawableSize(window_, &pixelWidth_, &pixelHeight_);
    pixelScale_ = points > 0 ? float(pixelWidth_) / float(points) : 1.0f;
}

}  // namespace engine
