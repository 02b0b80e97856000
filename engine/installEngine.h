#pragma once

namespace engine {

class Engine;

/// Adds the engine services a run needs (physics, overlay, ...) in frame-loop order.
void installEngineSystems(Engine& engine);

}  // namespace engine
