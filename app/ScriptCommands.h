#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Script.h"

namespace app {

class GameRunner;

/// A script line that cannot be carried out (the run ends with status 2).
class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};

/// A failed expect (the run ends with status 1).
class ExpectFailed : public std::runtime_error {
  public:
    explicit ExpectFailed(const std::string& what) : std::runtime_error(what) {}
};

/// What a command sees of the running script.
class ScriptRun {
  public:
    ScriptRun(GameRunner& runner, const Script& script) : runner_(runner), script_(script) {}

    /// The run the script drives.
    GameRunner& runner() const { return runner_; }
    /// The script.
    const Script& script() const { return script_; }
    /// Runs n frames; when the run ends first (frame limit, quit) the script stops.
    void runFrames(long long n);
    /// Runs frames until seconds of real time have passed (or the run ends).
    void runSeconds(double seconds);
    /// True once the run is over: no line after the current one runs.
    bool ended() const { return ended_; }

  private:
    GameRunner& runner_;
    const Script& script_;
    bool ended_ = false;
};

/// Carries out one line; throws ScriptError or ExpectFailed.
using ScriptHandler = std::function<void(ScriptRun&, const ScriptLine&)>;
/// Checks a line before the script runs: "" when fine, else what is wrong.
using ScriptCheck = std::function<std::string(const ScriptLine&)>;

/// A script command: its handler and the check of its lines.
struct ScriptCommand {
    ScriptHandler run;
    ScriptCheck check;
};

/// The table of script commands; each area adds its own commands by name.
class ScriptCommands {
  public:
    /// Adds (or replaces) a command.
    static void add(const std::string& name, ScriptHandler run, ScriptCheck check = {});
    /// The command of that name, or null.
    static const ScriptCommand* find(std::string_view name);
};

/// Checks that a line has between least and most arguments; "" or "usage: USAGE".
std::string checkArgumentCount(const ScriptLine& line, std::size_t least, std::size_t most,
                               const std::string& usage);
/// Parses a whole number; false when the text is not one.
bool parseInteger(const std::string& text, long long& out);
/// Parses a finite number; false when the text is not one.
bool parseNumber(const std::string& text, double& out);

/// Adds frames, seconds and dt.
void addFrameCommands();
/// Adds call, message and destroy.
void addObjectCommands();
/// Adds store, expect and dump.
void addStateCommands();

}  // namespace app
