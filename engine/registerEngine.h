#pragma once

namespace engine {

/// Registers every engine component type (physics, rendering state, overlay, audio, touch) with
/// the type registry; calling it again does nothing.
void registerEngineTypes();

}  // namespace engine
