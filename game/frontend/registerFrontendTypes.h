#pragma once

namespace game {

/// Registers the screen flow, mission launch, scene loading and the sound switches.
void registerFrontendTypes();

}  // namespace game
