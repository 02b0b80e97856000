#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/RunOptions.h"
#include "engine/core/Engine.h"
#include "engine/data/DataLibrary.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/SettingsStore.h"

namespace app {

class WindowedSession;

/// One run of the game: the settings store, the data library, the engine with its scene list
/// and sources, the headless frame loop, the automation script and the state dump. Tests and
/// benchmarks drive whole runs in-process through it.
class GameRunner {
  public:
    /// Registers the component types, script commands and state sections; nothing starts yet.
    explicit GameRunner(RunOptions options);
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;
    ~GameRunner();

    /// The whole run as the command line asks for it; returns the exit status.
    int run();
    /// Validates every scene and template, printing each error; 0 when none, else 1.
    int checkData();
    /// Sets up store, data and engine and loads the start scene; false with error and the exit
    /// status (1 bad data, 2 an unknown --scene) when the run cannot start.
    bool start(std::string& error, int& status);

    /// Runs one frame of the current frame time; false when the run is over before it.
    bool frame();
    /// Runs n frames; false when the run ended before all of them ran.
    bool runFrames(long long n);
    /// Runs frames until seconds of real time have passed; false when the run ended first.
    bool runSeconds(double seconds);
    /// True once the frame limit is reached or a quit was requested.
    bool ended() const;
    /// Frame time of the next frames.
    void setFrameTime(float dt) { frameTime_ = dt; }
    float frameTime() const { return frameTime_; }

    /// The state document of automation.md (every registered section).
    nlohmann::json state() const;
    /// Writes the state document to file ("-": standard output); false with error.
    bool writeState(const std::string& file, std::string& error) const;

    /// The options of this run.
    const RunOptions& options() const { return options_; }
    /// The engine (after start).
    engine::Engine& engine() const { return *engine_; }
    /// The scripted input the run's frames sample (tilt, zones, pointer, back key).
    engine::ScriptedInput& input() { return input_; }
    /// The settings store in use (after start).
    engine::SettingsStore& store() const { return *store_; }
    /// The scenes and templates (after start).
    engine::DataLibrary& data() const { return *data_; }
    /// Every tag an active object carried at the end of some frame of this run.
    const std::set<std::string, std::less<>>& seenTags() const { return seenTags_; }
    /// Frames run so far.
    long long framesRun() const { return framesRun_; }
    /// Seed of the run's random generator (after start).
    std::uint64_t seed() const { return seed_; }
    /// The window of a windowed run (after start), or null headless.
    WindowedSession* windowed() const { return windowed_.get(); }

  private:
    void noteTags();

    RunOptions options_;
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::DataLibrary> data_;
    engine::ScriptedInput input_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<WindowedSession> windowed_;
    std::uint64_t seed_ = 1;
    float frameTime_;
    long long framesRun_ = 0;
    std::set<std::string, std::less<>> seenTags_;
};

}  // namespace app
