/*
 * Registers one script command and three state sections; nothing runs until a script line or a
 * state build calls them. Each callback looks up the engine system it needs at that moment, so
 * registration can come before the engine exists.
 */
#include "app/FrontendAutomation.h"

#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/ScriptCommands.h"
#include "app/StateDocument.h"
#include "engine/ads/AdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/platform/PlatformSystem.h"
#include "game/frontend/AllGUI.h"

namespace app {
namespace {

// The first argument names the event and the rest go along as plain text, so the service decides
// what they mean: a 5 arrives as the string "5". A refusal comes back through error and ends the
// script line as a ScriptError.
void deliverAdEvent(ScriptRun& run, const ScriptLine& line) {
    auto* service = run.runner().engine().system<engine::ScriptedAdService>();
    if (!service)
        throw ScriptError("ad needs the scripted ad service (--ads scripted)");
    std::vector<std::string> args;
    for (std::size_t i = 1; i < line.argumentCount(); ++i)
        args.push_back(line.argument(i).text);
    std::string error;
    if (!service->postScripted(line.argument(0).text, args, error))
        throw ScriptError(error);
}

nlohmann::json frontendState(const GameRunner&) {
    // The front end is found through its static instance, not through the runner. Without one the
    // section is JSON null.
    const game::AllGUI* front = game::AllGUI::instance.get();
    if (!front)
        return nullptr;
    return {{"currentState", static_cast<int>(front->currentState)},
            {"sellevel", front->selectedLevel()}};
}

nlohmann::json adCalls(const GameRunner& runner) {
    nlohmann::json calls = nlohmann::json::array();
    // Without an ad service the section is an empty array, not null, so readers can loop over it
    // either way.
    if (const auto* service = runner.engine().system<engine::AdService>()) {
        for (const engine::Value& call : service->calls())
            calls.push_back(toJson(call));
    }
    return calls;
}

// The device side of the front end: the busy indicator and the addresses opened so far.
nlohmann::json platformState(const GameRunner& runner) {
    const auto* platform = runner.engine().system<engine::PlatformSystem>();
    if (!platform)
        return nullptr;
    return {{"busyIndicator", platform->activityIndicatorShown()},
            {"openedURLs", platform->openedURLs()}};
}

}  // namespace

void addFrontendAutomation() {
    ScriptCommands::add("ad", deliverAdEvent, [](const ScriptLine& line) {
        return checkArgumentCount(line, 1, 4, "ad EVENT [ARGS]");
    });
    StateDocument::addSection("frontend", frontendState);
    StateDocument::addSection("ads", adCalls);
    StateDocument::addSection("platform", platformState);
}

}  // namespace app
