#pragma once

namespace engine {

/// Registers the physics components (bodies, colliders, spring joint) and the camera for scene
/// data and the state document.
void registerPhysicsTypes();

}  // namespace engine
