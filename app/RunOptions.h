#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// How one run of the game is set up: the command line of rotorfall, or a test's choice.
struct RunOptions {
    /// No window and no sound device; frames advance by a fixed frame time.
    bool headless = false;
    /// Start scene (a name of the scene list); empty: the first one.
    std::string scene;
    /// Screen size in pixels.
    int width = 1280;
    int height = 720;
    /// Where the settings store lives; empty: the user's data directory.
    std::string dataDir;
    /// Keeps the settings in memory only (tests).
    bool memoryStore = false;
    /// Where scenes/ and templates/ are read from; empty: the game's own data folder.
    std::string dataRoot;
    /// Seed of the random generator; unset: 1 headless, time-based otherwise.
    std::optional<std::uint64_t> seed;
    /// Fixed frame time of a headless run.
    float dt = 1.0f / 60.0f;
    /// A windowed run steps dt too instead of real time (--dt given), so it plays exactly as
    /// the same run headless.
    bool fixedFrameTime = false;
    /// Stop after this many frames.
    std::optional<long long> frames;
    /// Automation script ("-": standard input).
    std::string script;
    /// Where the state document goes at exit ("-": standard output).
    std::string dump;
    /// Which ad service: "simulated" or "scripted".
    std::string ads = "simulated";
    /// Where this run's input is recorded as a script.
    std::string record;
    /// Where a windowed run saves its last frame.
    std::string screenshot;
    /// Only validate the data and exit.
    bool checkData = false;
    /// Print debug log lines too.
    bool verbose = false;
};

/// The game's own data folder (scenes/, templates/): the first of the folders of
/// defaultDataRootCandidates() that holds the game's data, or "" when none does.
std::string defaultDataRoot();

}  // namespace app
