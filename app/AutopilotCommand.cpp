/*
 * Registers the `autopilot` script command. The checker accepts exactly one argument, on or off,
 * so the action can read anything other than "on" as off when it switches the engine's pilot.
 */
#include "app/Autopilot.h"
#include "app/GameRunner.h"
#include "app/ScriptCommands.h"

namespace app {

void addAutopilotCommand() {
    ScriptCommands::add(
        "autopilot",
        [](ScriptRun& run, const ScriptLine& line) {
            GameRunner& runner = run.runner();
            Autopilot::of(runner.engine(), runner.input())
                .setEnabled(line.argument(0).text == "on");
        },
        [](const ScriptLine& line) -> std::string {
            if (line.argumentCount() != 1 ||
                (line.argument(0).text != "on" && line.argument(0).text != "off"))
                return "usage: autopilot on|off";
            return "";
        });
}

}  // namespace app
