#pragma once

namespace engine {

class Engine;

/// Registers the overlay component types (screen texture and text, UI widgets).
void registerGuiTypes();
/// Adds the overlay service to an engine (install it before the ad and platform services, so
/// their overlays draw on top).
void installGui(Engine& engine);

}  // namespace engine
