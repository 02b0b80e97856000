/*
 * Filters addresses by scheme before they reach the backend and draws the busy spinner over the
 * GUI. openURL records each accepted address and then hands it on if there is a backend. The
 * indicator is only a flag, which guiEnd reads each time it runs.
 */
#include "engine/platform/PlatformSystem.h"

#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiSystem.h"

namespace engine {

PlatformSystem::PlatformSystem(std::unique_ptr<PlatformBackend> backend)
    : backend_(std::move(backend)) {}

PlatformSystem* PlatformSystem::current() {
    return Engine::exists() ? Engine::current().system<PlatformSystem>() : nullptr;
}

bool PlatformSystem::allowedAddress(const std::string& address) {
    auto colon = address.find("://");
    if (colon == std::string::npos || colon + 3 == address.size())
        return false;
    std::string scheme;
    for (char c : address.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "market";
}

bool PlatformSystem::openURL(const std::string& address) {
    if (!allowedAddress(address)) {
        Log::debug("OpenURL: not opening \"" + address +
                   "\" (only http, https and market addresses are opened)");
        return false;
    }
    opened_.push_back(address);
    Log::debug("OpenURL: " + address);
    if (backend_)
        backend_->openURL(address);
    // True means accepted and recorded. The backend returns no result, so a failure there does not
    // show here.
    return true;
}

void PlatformSystem::guiEnd() {
    GuiSystem* gui = GuiSystem::current();
    if (!indicatorShown_ || !gui || !gui->recording())
        return;
    // A square turning once a second in real time at the screen centre.
    gui->resetState();
    gui->setDrawer({nullptr, "PlatformSystem", DrawCommand::Role::Plain});
    Vec2 center{static_cast<float>(Engine::current().screenWidth()) / 2,
                static_cast<float>(Engine::current().screenHeight()) / 2};
    // The remainder is taken in double before narrowing to float, so the turn stays smooth however
    // long the program has run. At 12.25 seconds it is 0.25 of a turn, or 90 degrees.
    float turn = static_cast<float>(std::fmod(Engine::current().clock().realTime, 1.0)) * 360;
    GUIUtility::RotateAroundPivot(turn, center);
    // Half of 48 is taken off each coordinate, so the box turns about its own middle.
    GUI::Box({center.x - 24, center.y - 24, 48, 48});
    gui->resetState();
}

}  // namespace engine
