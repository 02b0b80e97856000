#pragma once

namespace engine {

/// Registers the physics components (bodies, colliders, spring joint) for scene data and the
/// state document.
void registerPhysicsTypes();

}  // namespace engine
