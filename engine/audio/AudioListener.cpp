/*
 * Keeps the audio system's list of listeners in step with this component being enabled or
 * disabled; without an audio system, both do nothing and current() is null.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    if (AudioSystem* audio = AudioSystem::current())
        audio->add(this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* audio = AudioSystem::current())
        audio->remove(this);
}

AudioListener* AudioListener::current() {
    AudioSystem* audio = AudioSystem::current();
    return audio ? audio->listener() : nullptr;
}

void AudioListener::Reflect(TypeBuilder<AudioListener>& t) {
    t.field("volume", &AudioListener::volume);
}

}  // namespace engine
