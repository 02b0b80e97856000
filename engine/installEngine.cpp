/*
 * Installs physics, then the GUI, then audio, which takes over ownership of the backend, so the
 * caller's pointer is empty afterwards.
 */
#include "engine/installEngine.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/registerAudio.h"
#include "engine/gui/registerGui.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void installEngineSystems(Engine& engine, std::unique_ptr<AudioBackend> audio) {
    installPhysics(engine);
    installGui(engine);
    installAudio(engine, std::move(audio));
}

}  // namespace engine
