/*
 * Runs the game loop and owns the world, the services and the clock. Each frame goes through
 * starts, fixed physics steps, updates, scheduled work, late updates, rendering and the overlay,
 * then carries out destructions and any requested scene change. The newest engine is the current
 * one, which the time and scene functions at the end reach statically. Scene requests made during
 * a frame only record a name, so objects aren't cleared while their own hooks run.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Tolerance for rounding: a sum of frame times a hair below one step still counts as a full step.
constexpr double kStepEpsilon = 1e-7;

}  // namespace

namespace detail {
// Hands out 0, 1, 2 and so on, counted across the process and not per engine.
std::size_t nextSystemSlot() {
    static std::size_t count = 0;
    return count++;
}
}  // namespace detail

// Remembers the engine that was current, so the destructor can put it back; nested engines must
// therefore be destroyed in reverse order.
Engine::Engine() : world_(std::make_unique<World>()), previous_(current_) {
    current_ = this;
}

Engine::~Engine() {
    // Objects go first: their OnDisable/OnDestroy may still reach the services and the clock.
    world_->clearAll();
    // The watchers are used as plain pointers to systems, so they are dropped before the systems
    // are.
    guiWatchers_.clear();
    systems_.clear();
    lookups_.clear();
    world_.reset();
    current_ = previous_;
}

void Engine::noEngine() {
    throw std::logic_error("no engine exists");
}

void Engine::setScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

int Engine::sceneIndex(const std::string& name) const {
    auto it = std::find(sceneList_.begin(), sceneList_.end(), name);
    return it == sceneList_.end() ? -1 : static_cast<int>(it - sceneList_.begin());
}

bool Engine::loadSceneNow(const std::string& name, std::string* error) {
    std::string why;
    std::function<void()> build;
    if (sceneIndex(name) < 0) {
        why = "Scene '" + name + "' couldn't be loaded because it is not in the scene list";
    } else if (!sceneSource_) {
        why = "Scene '" + name + "' couldn't be loaded: no scene source";
    } else {
        // Prepared before anything is cleared: if this fails, the running scene stays untouched.
        build = sceneSource_->prepare(name, why);
    }
    if (!build) {
        Log::error(why);
        if (error)
            *error = why;
        return false;
    }
    world_->clearScene();
    for (auto& s : systems_)
        s->sceneCleared();
    // Set before building, so code that runs during the build already sees the new scene's name.
    activeScene_ = name;
    build();
    return true;
}

void Engine::requestSceneLoad(const std::string& name) {
    if (sceneIndex(name) < 0) {
        Log::error("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
        return;
    }
    // A later request in the same frame replaces this one.
    pendingScene_ = name;
}

void Engine::frame(float realDelta) {
    realDelta = std::max(0.0f, realDelta);
    // Real time takes the full delta, before the cap below, and goes on while the game is
    // suspended.
    clock_.realTime += realDelta;
    bool suspended = std::any_of(systems_.begin(), systems_.end(),
                                 [](const auto& s) { return s->suspendsGame(); });
    if (suspended) {
        // A full-screen overlay holds the game: only the services see the frame.
        for (auto& s : systems_)
            s->frameStart();
        for (auto& s : systems_)
            s->guiBegin();
        for (auto& s : systems_)
            s->guiEnd();
        return;
    }
    clock_.frameCount++;
    // The cap keeps one long frame from causing a burst of physics steps.
    clock_.unscaledDeltaTime = std::min(realDelta, clock_.maximumDeltaTime);
    if (inputBackend_)
        inputBackend_->sample(input_);
    for (auto& s : systems_)
        s->frameStart();

    // Runs ahead of physics, so Start comes before a component's first FixedUpdate.
    world_->runStarts();

    clock_.deltaTime = clock_.unscaledDeltaTime * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    runPhysics();

    world_->runUpdate();
    world_->runScheduled(clock_.time, clock_.realTime, clock_.frameCount);
    world_->runLateUpdate();

    for (auto& s : systems_)
        s->render();
    for (auto& s : systems_)
        s->guiBegin();
    world_->runOnGUI([this](Component& c) {
        for (EngineSystem* s : guiWatchers_)
            s->beforeOnGUI(c);
    });
    for (auto& s : systems_)
        s->guiEnd();

    finishFrame();
}

void Engine::runPhysics() {
    // At time scale 0 no step runs, and the accumulated remainder is kept for later.
    if (clock_.timeScale <= 0)
        return;
    clock_.accumulator += clock_.deltaTime;
    float frameDelta = clock_.deltaTime;
    // With 0.05 s accumulated and a step of 0.02 s, two steps run and about 0.01 s carries over.
    while (clock_.accumulator + kStepEpsilon >= clock_.fixedDeltaTime) {
        clock_.accumulator -= clock_.fixedDeltaTime;
        clock_.inFixedStep = true;
        // Hooks that read deltaTime during a step see the step length; the frame's value is
        // restored afterwards.
        clock_.deltaTime = clock_.fixedDeltaTime;
        world_->runFixedUpdate();
        for (auto& s : systems_)
            s->physicsStep(clock_.fixedDeltaTime);
        clock_.inFixedStep = false;
        clock_.deltaTime = frameDelta;
    }
    // The tolerance can leave a tiny negative remainder.
    clock_.accumulator = std::max(0.0, clock_.accumulator);
}

void Engine::finishFrame() {
    world_->runDestructions(clock_.time);
    if (!pendingScene_.empty()) {
        // Taken out and cleared before loading, so a request made during the load survives until
        // the next frame's end.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
    for (auto& s : systems_)
        s->frameEnd();
}

namespace detail {
// The clock readings fall back to zero when no engine exists, where Engine::current() couldn't be
// used.
double gameTimeNow() {
    return Engine::exists() ? Engine::current().clock().time : 0.0;
}
double realTimeNow() {
    return Engine::exists() ? Engine::current().clock().realTime : 0.0;
}
long long frameNow() {
    return Engine::exists() ? Engine::current().clock().frameCount : 0;
}
}  // namespace detail

void Time::setTimeScale(float scale) {
    // Negative scales become 0, so game time never runs backwards.
    Engine::current().clock().timeScale = std::max(0.0f, scale);
}

void SceneManager::LoadScene(const std::string& name) {
    Engine::current().requestSceneLoad(name);
}

void SceneManager::LoadScene(int index) {
    // The index is the position in the scene list, starting at 0.
    const auto& list = Engine::current().sceneList();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::error("Scene with build index " + std::to_string(index) +
                   " couldn't be loaded: not in the scene list");
        return;
    }
    Engine::current().requestSceneLoad(list[static_cast<std::size_t>(index)]);
}

const std::string& SceneManager::activeSceneName() {
    return Engine::current().activeSceneName();
}

int SceneManager::activeSceneIndex() {
    return Engine::current().activeSceneIndex();
}

}  // namespace engine
