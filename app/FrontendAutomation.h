#pragma once

namespace app {

/// Adds the script command `ad` (ad-service events through the scripted ad service) and the
/// state sections "frontend" (the live front end's screen) and "ads" (every ad-service call).
void addFrontendAutomation();

}  // namespace app
