/*
 * Makes the audio components known by name and attaches the audio service to an engine.
 */
#include "engine/audio/registerAudio.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void registerAudioTypes() {
    TypeRegistry::global().add<AudioSource>("AudioSource");
    TypeRegistry::global().add<AudioListener>("AudioListener");
}

void installAudio(Engine& engine, std::unique_ptr<AudioBackend> backend) {
    // A second call changes nothing: the first service stays, and the backend passed in is
    // dropped.
    if (engine.system<AudioSystem>())
        return;
    engine.addSystem(std::make_unique<AudioSystem>(std::move(backend)));
}

}  // namespace engine
