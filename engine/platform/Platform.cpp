/*
 * Static entry points that forward to the current engine and its PlatformSystem. Opening an
 * address or switching the indicator without that service logs an error and has no other effect,
 * while Quit goes straight to the engine and does not need it.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformSystem.h"

namespace engine {
namespace {

PlatformSystem* service() {
    PlatformSystem* platform = PlatformSystem::current();
    if (!platform)
        Log::error("Platform: no platform service is installed");
    return platform;
}

}  // namespace

bool Platform::OpenURL(const std::string& address) {
    PlatformSystem* platform = service();
    return platform && platform->openURL(address);
}

void Platform::Quit() {
    Engine::current().requestQuit();
}

void Platform::StartActivityIndicator() {
    if (PlatformSystem* platform = service())
        platform->setActivityIndicator(true);
}

void Platform::StopActivityIndicator() {
    if (PlatformSystem* platform = service())
        platform->setActivityIndicator(false);
}

// Asks for the service directly, not through service(), so a mere query without one answers false
// and logs nothing.
bool Platform::activityIndicatorShown() {
    PlatformSystem* platform = PlatformSystem::current();
    return platform && platform->activityIndicatorShown();
}

}  // namespace engine
