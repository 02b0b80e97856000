/*
 * Runs the type registration of the physics, render state, GUI, touch and audio modules in turn,
 * so callers need only one function.
 */
#include "engine/registerEngine.h"

#include "engine/audio/registerAudio.h"
#include "engine/gui/registerGui.h"
#include "engine/physics/registerPhysics.h"
#include "engine/render/registerRenderState.h"
#include "engine/touch/registerTouch.h"

namespace engine {

void registerEngineTypes() {
    registerPhysicsTypes();
    registerRenderStateTypes();
    registerGuiTypes();
    registerTouchTypes();
    registerAudioTypes();
}

}  // namespace engine
