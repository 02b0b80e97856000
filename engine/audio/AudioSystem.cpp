/*
 * Holds the enabled sources and listeners and feeds them to the backend. Components add and remove
 * themselves; frameStart() passes on changes of suspension, and render() advances the sources by
 * unscaled time before syncing, so the backend gets the positions of this frame.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

// A null backend is replaced by the silent one, so backend_ can be used without a check.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

AudioSystem* AudioSystem::current() {
    return Engine::exists() ? Engine::current().system<AudioSystem>() : nullptr;
}

void AudioSystem::frameStart() {
    // The frame counter stands still in frames the game is suspended for.
    long long frame = Engine::current().clock().frameCount;
    // Frame counts 7, 8, 8, 9 give suspended at the second 8 and resumed at 9.
    bool suspended = frame == lastFrame_;
    lastFrame_ = frame;
    if (suspended != suspended_) {
        suspended_ = suspended;
        backend_->setSuspended(suspended);
    }
}

void AudioSystem::render() {
    float dt = Time::unscaledDeltaTime();
    // Advancing may end a one-shot object; its removal waits for the end of the frame.
    std::vector<AudioSource*> playing = sources_;
    for (AudioSource* source : playing)
        source->advance(dt);
    std::vector<const AudioSource*> live(sources_.begin(), sources_.end());
    backend_->sync(live, listener());
}

// A second entry would make render() advance the source twice per frame.
void AudioSystem::add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void AudioSystem::remove(AudioSource* source) {
    std::erase(sources_, source);
}

// Both volumes are passed each time because the backend takes them as a pair; 1.5 is stored as 1.
void AudioSystem::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setGroupVolumes(musicVolume_, effectsVolume_);
}

void AudioSystem::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setGroupVolumes(musicVolume_, effectsVolume_);
}

void AudioSystem::add(AudioListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void AudioSystem::remove(AudioListener* listener) {
    std::erase(listeners_, listener);
}

}  // namespace engine
