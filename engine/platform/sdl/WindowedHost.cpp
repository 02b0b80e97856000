/*
 * Connects an engine to a real window, sound and input devices. open must succeed before poll,
 * draw or present, which use the renderer, overlay and input without checking for null. In a
 * frame, poll turns SDL events into actions, applies them to the scripted input and measures the
 * frame time; present then draws the world and the overlay and swaps. lastFrame_ is shared by
 * open, poll and waitWhileInactive, so that time spent inactive does not count as a frame.
 */
#include "engine/platform/sdl/WindowedHost.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlPlatformBackend.h"
#include "engine/render/gl/GlOverlay.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlScreenshot.h"
#include "engine/touch/TouchController.h"

namespace engine {
namespace {

// True while a touch controller lays out its zones on screen.
bool zonesLive(Engine& engine) {
    // One enabled controller on an active, living object is enough, so the search stops at the
    // first.
    for (const auto& object : engine.world().objects()) {
        if (!object->activeInHierarchy() || object->destroyed())
            continue;
        const TouchController* controller = object->GetComponent<TouchController>();
        if (controller && controller->enabled())
            return true;
    }
    return false;
}

}  // namespace

WindowedHost::WindowedHost() = default;

// The window member is destroyed only after this body has run, and takes the context with it, so
// the holders of GL objects are released here by hand. Resetting them is harmless if open failed
// early.
WindowedHost::~WindowedHost() {
    // GL objects go before their context.
    overlay_.reset();
    scene_.reset();
    input_.reset();
}

bool WindowedHost::open(const WindowOptions& options, std::string& error) {
    if (!window_.open(options, error))
        return false;
    help_ = options.title + "\n\n" + SdlInput::helpText();
    // The shader dialect has to match the kind of context the window was just asked for.
    const auto dialect =
        options.openGlEs ? gl::ShaderDialect::Es300 : gl::ShaderDialect::Desktop330;
    scene_ = std::make_unique<gl::GlSceneRenderer>();
    if (!scene_->init(dialect, error))
        return false;
    overlay_ = std::make_unique<gl::GlOverlay>();
    if (!overlay_->init(window_.window(), window_.glContext(), dialect, error))
        return false;
    input_ = std::make_unique<SdlInput>();
    input_->openDevices();
    // Starts the frame clock after the slow setup, so that the first frame does not include it.
    lastFrame_ = SDL_GetPerformanceCounter();
    return true;
}

std::unique_ptr<AudioBackend> WindowedHost::createAudioBackend() {
    std::string why;
    std::unique_ptr<AudioBackend> backend = OpenAlBackend::openDefault(why);
    if (!backend)
        std::cerr << "rotorfall: " << why << "; the game runs silent\n";
    return backend;
}

std::unique_ptr<PlatformBackend> WindowedHost::createPlatformBackend() {
    return std::make_unique<SdlPlatformBackend>();
}

void WindowedHost::poll(Engine& engine, ScriptedInput& input, std::vector<InputAction>& actions) {
    // The caller's list may already hold actions; only those added from here on are applied below.
    const std::size_t first = actions.size();
    InputScreen screen{window_.pixelWidth(), window_.pixelHeight(), window_.pixelScale(),
                       zonesLive(engine)};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine.requestQuit();
            continue;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F1 &&
            !event.key.repeat) {
            showHelp_ = !showHelp_;
            continue;
        }
        if (window_.handle(event)) {
            // Later events in the same queue are then read against the new size, not the one from
            // before the resize.
            screen.width = window_.pixelWidth();
            screen.height = window_.pixelHeight();
            screen.pixelScale = window_.pixelScale();
            continue;
        }
        input_->handle(event, screen, actions);
    }
    // Checked once the queue is empty, so a focus loss just read takes effect in this call. A
    // requested quit skips the wait, which could otherwise block until the player returns.
    if (!engine.quitRequested() && !window_.active())
        waitWhileInactive(engine);
    // Comes after the wait, because the window may have changed size during it.
    if (window_.pixelWidth() != engine.screenWidth() ||
        window_.pixelHeight() != engine.screenHeight())
        engine.setScreenSize(window_.pixelWidth(), window_.pixelHeight());
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Ticks divided by ticks per second: 160000 ticks at 10000000 per second are 0.016 seconds.
    // The division is done in double, and only the small result is narrowed.
    frameTime_ = float(double(now - lastFrame_) / double(SDL_GetPerformanceFrequency()));
    lastFrame_ = now;
    input_->finishFrame(frameTime_, actions);
    // Runs after finishFrame, which receives the same list, so that actions it adds are applied in
    // this frame too.
    for (std::size_t i = first; i < actions.size(); ++i)
        applyInputAction(actions[i], input);
    input.pointerMove(input_->pointer());
}

void WindowedHost::waitWhileInactive(Engine& engine) {
    setSoundPaused(true);
    SDL_Event event;
    // SDL_WaitEvent sleeps until something arrives, so an inactive game does not spin. An error
    // makes it return 0, which also ends the loop.
    while (!window_.active() && SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine.requestQuit();
            break;
        }
        window_.handle(event);
    }
    setSoundPaused(false);
    // The game resumes where it stood: the wait is not frame time.
    lastFrame_ = SDL_GetPerformanceCounter();
}

void WindowedHost::setSoundPaused(bool paused) {
    AudioSystem* audio = AudioSystem::current();
    // Without an audio system, or with a backend other than OpenAL, the cast gives null and the
    // call does nothing.
    if (auto* openAl = audio ? dynamic_cast<OpenAlBackend*>(&audio->backend()) : nullptr)
        openAl->setPaused(paused);
}

void WindowedHost::draw(Engine& engine) {
    const int width = window_.pixelWidth(), height = window_.pixelHeight();
    scene_->draw(engine.world(), width, height, float(engine.clock().realTime));
    // Stands in for the command list when the engine has no GuiSystem, so that the overlay can
    // still show the help.
    static const std::vector<DrawCommand> none;
    const GuiSystem* gui = engine.system<GuiSystem>();
    overlay_->draw(gui ? gui->commands() : none, width, height, showHelp_ ? help_ : std::string());
}

void WindowedHost::present(Engine& engine) {
    draw(engine);
    window_.swap();
}

bool WindowedHost::saveScreenshot(Engine& engine, const std::string& file, std::string& error) {
    // Draws the frame afresh and reads it before any swap, since the back buffer's contents are
    // undefined after one.
    draw(engine);
    const int width = window_.pixelWidth(), height = window_.pixelHeight();
    return gl::writePng(file, width, height, gl::readFramebuffer(width, height), error);
}

// Needs the renderer that open creates, so it must not be called before then.
const gl::RenderStats& WindowedHost::stats() const {
    return scene_->stats();
}

}  // namespace engine
