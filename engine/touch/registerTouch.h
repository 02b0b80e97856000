#pragma once

namespace engine {

/// Registers the touch-controls component type.
void registerTouchTypes();

}  // namespace engine
