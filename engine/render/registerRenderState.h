#pragma once

namespace engine {

/// Registers the render-state component types (camera, mesh renderer, particles, animation,
/// light, render settings) and their enums.
void registerRenderStateTypes();

}  // namespace engine
