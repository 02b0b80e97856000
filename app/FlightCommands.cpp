/*
 * Adds the script commands `tilt` and `zone`, which drive the runner's scripted input directly.
 * Each has a check that returns an empty string for a good line or a message with the usage, and a
 * run function that parses the same arguments again and passes them on. The run functions ignore
 * the parse results, so they depend on the check having accepted the line.
 */
#include "app/GameRunner.h"
#include "app/GameplayAutomation.h"
#include "app/ScriptCommands.h"
#include "engine/touch/TouchController.h"

namespace app {
namespace {

const char* const kTiltUsage = "tilt X Y Z (the accelerometer reading in g, three numbers)";
const char* const kZoneUsage = "zone I down|up|tap (I a touch zone 0 to 4)";

std::string checkTilt(const ScriptLine& line) {
    if (line.argumentCount() != 3)
        return std::string("usage: ") + kTiltUsage;
    for (std::size_t i = 0; i < 3; ++i) {
        double value = 0;
        // Only the form of the number is tested, with no range, and the first bad argument is the
        // one named in the message.
        if (!parseNumber(line.argument(i).text, value))
            return "tilt: \"" + line.argument(i).text + "\" is not a number; usage: " + kTiltUsage;
    }
    return "";
}

std::string checkZone(const ScriptLine& line) {
    if (line.argumentCount() != 2)
        return std::string("usage: ") + kZoneUsage;
    long long index = -1;
    // The range is tested on the wide integer, before runZone narrows it to int; narrowed first,
    // 4294967296 could pass as zone 0. A failed parse ends the test before index is looked at.
    if (!parseInteger(line.argument(0).text, index) || index < 0 ||
        index >= engine::TouchController::kZoneCount)
        return "zone: \"" + line.argument(0).text +
               "\" is not a zone (0 to 4); usage: " + kZoneUsage;
    const std::string& action = line.argument(1).text;
    if (action != "down" && action != "up" && action != "tap")
        return "zone: \"" + action + "\" is neither down, up nor tap; usage: " + kZoneUsage;
    return "";
}

void runTilt(ScriptRun& run, const ScriptLine& line) {
    double x = 0, y = 0, z = 0;
    parseNumber(line.argument(0).text, x);
    parseNumber(line.argument(1).text, y);
    parseNumber(line.argument(2).text, z);
    run.runner().input().setTilt(
        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}

void runZone(ScriptRun& run, const ScriptLine& line) {
    long long index = 0;
    parseInteger(line.argument(0).text, index);
    const int zone = static_cast<int>(index);
    const std::string& action = line.argument(1).text;
    engine::ScriptedInput& input = run.runner().input();
    // The last branch stands for tap, the one action left once checkZone has refused other words.
    if (action == "down")
        input.holdZone(zone);
    else if (action == "up")
        input.releaseZone(zone);
    else
        input.tapZone(zone);
}

}  // namespace

void addFlightCommands() {
    ScriptCommands::add("tilt", runTilt, checkTilt);
    ScriptCommands::add("zone", runZone, checkZone);
}

}  // namespace app
