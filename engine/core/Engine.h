#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/InputState.h"
#include "engine/core/World.h"

namespace engine {

/// An engine service stepped by the frame loop (physics, overlay, audio, ads, ...).
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    /// Step 1, after the input was sampled: deliver queued outside events.
    virtual void frameStart() {}
    /// Step 3, after the FixedUpdate calls: one physics step of length step.
    virtual void physicsStep(float step) { (void)step; }
    /// Step 5, before the overlay pass: draw the scene.
    virtual void render() {}
    /// Step 5, around the OnGUI calls.
    virtual void guiBegin() {}
    virtual void guiEnd() {}
    /// Step 5, before each component's OnGUI (the overlay resets its colour and rotation and
    /// notes who draws).
    virtual void beforeOnGUI(Component& component) { (void)component; }
    /// True for a service whose beforeOnGUI does something: only those are called.
    virtual bool watchesOnGUI() const { return false; }
    /// Step 6, after destructions and a scene load.
    virtual void frameEnd() {}
    /// The objects of the scene were destroyed for a scene change.
    virtual void sceneCleared() {}
    /// True while the game is suspended (a full-screen ad): the loop skips frames.
    virtual bool suspendsGame() const { return false; }
};

/// Reads scenes by name (the data layer).
class SceneSource {
  public:
    virtual ~SceneSource() = default;
    /// Reads and checks a scene; returns the step that creates its objects, or an empty
    /// function with error set when the scene cannot be loaded (nothing is created then).
    virtual std::function<void()> prepare(const std::string& sceneName, std::string& error) = 0;
};

/// Spawns templates by name (the data layer).
class TemplateSource {
  public:
    virtual ~TemplateSource() = default;
    /// True when a template of that name exists.
    virtual bool exists(const std::string& name) = 0;
    /// Builds a copy (root named name + "(Clone)") under parent at a pose; null when unknown.
    virtual GameObject* instantiate(const std::string& name, const Vec3& position,
                                    const Quat& rotation, Transform* parent) = 0;
};

/// Game time, frame time, fixed step, real time and time scale.
struct Clock {
    double time = 0;              // game time
    double realTime = 0;          // real time since start
    float deltaTime = 0;          // scaled frame time (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;  // real frame time, capped
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    long long frameCount = 0;
    double accumulator = 0;
    bool inFixedStep = false;
};

namespace detail {
/// A number of its own for every service type asked for, counted from 0.
std::size_t nextSystemSlot();
template <class T>
std::size_t systemSlot() {
    static const std::size_t slot = nextSystemSlot();
    return slot;
}
}  // namespace detail

/// The engine: world, clock, services, scene list and the frame loop. Constructing one makes it
/// the current engine that the static facades (Time, Input, SceneManager, ...) read.
class Engine {
  public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The current engine (the last one constructed and still alive).
    static Engine& current() {
        if (!current_) [[unlikely]]
            noEngine();
        return *current_;
    }
    /// True while an engine exists.
    static bool exists() { return current_ != nullptr; }

    /// The objects.
    World& world() { return *world_; }
    /// The clock.
    Clock& clock() { return clock_; }
    /// This frame's input.
    InputState& input() { return input_; }
    /// Where input comes from (null: none, input stays as set).
    void setInputBackend(InputBackend* backend) { inputBackend_ = backend; }
    /// Screen size in pixels.
    void setScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    /// Whether anything draws the scene (a window; on by default). A run that draws nothing
    /// skips the work only drawing reads, such as simulating particles.
    void setSceneDrawn(bool drawn) { sceneDrawn_ = drawn; }
    bool sceneDrawn() const { return sceneDrawn_; }

    /// Adds a service; it is stepped in the order added.
    template <class T>
    T* addSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        if (raw->watchesOnGUI())
            guiWatchers_.push_back(raw);
        systems_.push_back(std::move(system));
        lookups_.clear();
        return raw;
    }
    /// The service of type T, or null. The answer is kept until a service is added.
    template <class T>
    T* system() const {
        const std::size_t slot = detail::systemSlot<T>();
        if (slot >= lookups_.size())
            lookups_.resize(slot + 1);
        SystemLookup& lookup = lookups_[slot];
        if (!lookup.done) {
            lookup.found = findSystem<T>();
            lookup.done = true;
        }
        return static_cast<T*>(lookup.found);
    }

    /// Where scenes and templates come from.
    void setSceneSource(SceneSource* source) { sceneSource_ = source; }
    void setTemplateSource(TemplateSource* source) { templateSource_ = source; }
    TemplateSource* templateSource() const { return templateSource_; }

    /// The scene list (build order): every scene's index is its position.
    void setSceneList(std::vector<std::string> names) { sceneList_ = std::move(names); }
    const std::vector<std::string>& sceneList() const { return sceneList_; }
    /// Index of a scene name in the list, or -1.
    int sceneIndex(const std::string& name) const;
    /// Loads a scene at once (start-up, tests); false with error set when it cannot be loaded,
    /// in which case the current scene stays.
    bool loadSceneNow(const std::string& name, std::string* error = nullptr);
    /// Requests a scene load at the end of the frame (an unknown name is logged and ignored).
    void requestSceneLoad(const std::string& name);
    /// Name and index of the active scene ("" and -1 before the first load).
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const { return sceneIndex(activeScene_); }

    /// Runs one frame of realDelta seconds of real time, in the engine's frame order.
    void frame(float realDelta);
    /// Asks the run to end after this frame (platform quit).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    struct SystemLookup {
        bool done = false;
        void* found = nullptr;
    };
    template <class T>
    T* findSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get()))
                return t;
        }
        return nullptr;
    }
    void runPhysics();
    void finishFrame();
    [[noreturn]] static void noEngine();

    static inline Engine* current_ = nullptr;

    std::unique_ptr<World> world_;
    Clock clock_;
    InputState input_;
    InputBackend* inputBackend_ = nullptr;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> guiWatchers_;     // the services whose beforeOnGUI does something
    mutable std::vector<SystemLookup> lookups_;  // by detail::systemSlot
    SceneSource* sceneSource_ = nullptr;
    TemplateSource* templateSource_ = nullptr;
    std::vector<std::string> sceneList_;
    std::string activeScene_;
    std::string pendingScene_;
    bool quitRequested_ = false;
    bool sceneDrawn_ = true;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    Engine* previous_ = nullptr;
};

/// Game time, frame time and the time scale of the current engine.
class Time {
  public:
    /// Game time in seconds (stands still at time scale 0).
    static float time() { return static_cast<float>(Engine::current().clock().time); }
    /// Scaled frame time; the fixed step inside FixedUpdate and physics.
    static float deltaTime() { return Engine::current().clock().deltaTime; }
    /// Real frame time (capped at 1/3 s).
    static float unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime; }
    /// Physics step length.
    static float fixedDeltaTime() { return Engine::current().clock().fixedDeltaTime; }
    /// The time scale (0 freezes game time and physics).
    static float timeScale() { return Engine::current().clock().timeScale; }
    static void setTimeScale(float scale);
    /// Frames run so far.
    static long long frameCount() { return Engine::current().clock().frameCount; }
};

/// Scene loading by name for game code.
class SceneManager {
  public:
    /// Loads the scene at the end of the frame.
    static void LoadScene(const std::string& name);
    /// Loads the scene with that index of the scene list at the end of the frame.
    static void LoadScene(int index);
    /// Name of the active scene.
    static const std::string& activeSceneName();
    /// Index of the active scene in the scene list.
    static int activeSceneIndex();
};

}  // namespace engine
