/*
 * Adds the script commands that advance a run or set its pace: `frames` by count, `seconds` by
 * real time and `dt` for the frame time. Each check both parses and limits the single argument,
 * and the actions then parse it again without testing the result, so they rely on a checked line.
 */
#include "app/GameRunner.h"
#include "app/ScriptCommands.h"

namespace app {
namespace {

std::string checkFrames(const ScriptLine& line) {
    long long n = 0;
    // The argument count comes first, so argument(0) is read only when it exists.
    if (line.argumentCount() != 1 || !parseInteger(line.argument(0).text, n) || n < 0)
        return "usage: frames N (a whole number of frames, 0 or more)";
    return "";
}

std::string checkSeconds(const ScriptLine& line) {
    double s = 0;
    if (line.argumentCount() != 1 || !parseNumber(line.argument(0).text, s) || s < 0)
        return "usage: seconds S (seconds of real time, 0 or more)";
    return "";
}

std::string checkFrameTime(const ScriptLine& line) {
    double s = 0;
    // Zero is refused here though `seconds` and `frames` accept it: a run of no length is valid, a
    // frame of no length is not.
    if (line.argumentCount() != 1 || !parseNumber(line.argument(0).text, s) || s <= 0 || s > 10)
        return "usage: dt S (a frame time in seconds, above 0 and at most 10)";
    return "";
}

// The number of a checked one-argument line.
double argumentNumber(const ScriptLine& line) {
    double value = 0;
    parseNumber(line.argument(0).text, value);
    return value;
}

}  // namespace

void addFrameCommands() {
    ScriptCommands::add(
        "frames",
        [](ScriptRun& run, const ScriptLine& line) {
            long long n = 0;
            parseInteger(line.argument(0).text, n);
            run.runFrames(n);
        },
        checkFrames);
    ScriptCommands::add(
        "seconds",
        [](ScriptRun& run, const ScriptLine& line) { run.runSeconds(argumentNumber(line)); },
        checkSeconds);
    ScriptCommands::add(
        "dt",
        [](ScriptRun& run, const ScriptLine& line) {
            // The script's double is narrowed to the float that the runner takes.
            run.runner().setFrameTime(static_cast<float>(argumentNumber(line)));
        },
        checkFrameTime);
}

}  // namespace app
