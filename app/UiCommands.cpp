/*
 * Adds the script commands that act as the player. click finds a button by path and presses it
 * directly, whereas pointer and key go through the runner's input. The checks settle the form of a
 * line, so the handlers throw only for what depends on the running scene.
 */
#include "app/GameRunner.h"
#include "app/ScriptCommands.h"
#include "app/UiAutomation.h"
#include "engine/gui/UIButton.h"

namespace app {
namespace {

const char* const kPointerUsage = "pointer X Y (a pixel, origin bottom-left)";

std::string checkClick(const ScriptLine& line) {
    return checkArgumentCount(line, 1, 1, "click PATH (the path of a UI button)");
}

std::string checkPointer(const ScriptLine& line) {
    if (line.argumentCount() != 2)
        return std::string("usage: ") + kPointerUsage;
    for (std::size_t i = 0; i < 2; ++i) {
        double value = 0;
        if (!parseNumber(line.argument(i).text, value))
            return "pointer: \"" + line.argument(i).text +
                   "\" is not a number; usage: " + kPointerUsage;
    }
    return "";
}

std::string checkKey(const ScriptLine& line) {
    // back is the one key accepted, which is why runKey can ignore its line.
    if (line.argumentCount() != 1 || line.argument(0).text != "back")
        return "usage: key back";
    return "";
}

// Presses the button as a player's press would: its bound handlers run at once.
void runClick(ScriptRun& run, const ScriptLine& line) {
    const std::string& path = line.argument(0).text;
    // Inactive objects are searched too, so a button that exists but is inactive is reported by
    // the Press failure below, not as missing.
    engine::GameObject* object = run.runner().engine().world().findIncludingInactive(path);
    engine::UIButton* button = object ? object->GetComponent<engine::UIButton>() : nullptr;
    if (!button)
        throw ScriptError("click: no UI button at \"" + path + "\"");
    if (!button->Press())
        throw ScriptError("click: the UI button \"" + path + "\" is hidden or cannot be pressed");
}

void runPointer(ScriptRun& run, const ScriptLine& line) {
    double x = 0, y = 0;
    // The results are ignored because checkPointer has already parsed both words; x and y would
    // stay 0 for a line that skipped it.
    parseNumber(line.argument(0).text, x);
    parseNumber(line.argument(1).text, y);
    run.runner().input().pointerClick({static_cast<float>(x), static_cast<float>(y)});
}

void runKey(ScriptRun& run, const ScriptLine&) {
    run.runner().input().pressBack();
}

}  // namespace

void addUiCommands() {
    ScriptCommands::add("click", runClick, checkClick);
    ScriptCommands::add("pointer", runPointer, checkPointer);
    ScriptCommands::add("key", runKey, checkKey);
}

}  // namespace app
