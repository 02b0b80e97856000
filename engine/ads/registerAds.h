#pragma once

namespace engine {

class Engine;

/// Which ad service a run uses.
enum class AdServiceKind { Simulated, Scripted };

/// Adds the ad service to an engine (after the overlay service, so its overlays are on top).
void installAds(Engine& engine, AdServiceKind kind = AdServiceKind::Simulated);

}  // namespace engine
