/*
 * Keeps the playback state of one sound: whether it plays or is paused, how far it is and how
 * often it was started. Play(), Pause() and Stop() only change that state; advance() moves the
 * position on and detects the end, and the backend follows the state through the audio system.
 * One-shots bypass the state and go straight to the backend.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// A clip whose name no sound file provided plays silence; it is reported once per name.
void reportSilentClip(const AudioClip& clip) {
    static std::set<std::string> reported;
    if (Assets::isPlaceholder(clip) && reported.insert(clip->name).second)
        Log::error("the sound clip \"" + clip->name + "\" has no file (sounds/" + clip->name +
                   ".wav or .ogg); it plays silence");
}

}  // namespace

void AudioSource::OnEnable() {
    if (AudioSystem* audio = AudioSystem::current())
        audio->add(this);
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* audio = AudioSystem::current()) {
        audio->remove(this);
        audio->backend().sourceRemoved(*this);
    }
}

void AudioSource::Play() {
    if (!clip)
        return;
    reportSilentClip(clip);
    // Resuming leaves time_ and playCount_ alone, so the backend sees no new start; playing_ is
    // still true, because Pause() only works on a playing source.
    if (paused_) {  // a paused source resumes where it stood
        paused_ = false;
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    ++playCount_;
}

void AudioSource::Pause() {
    if (playing_)
        paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    AudioSystem* audio = AudioSystem::current();
    if (!oneShot || !audio || !isActiveAndEnabled())
        return;
    reportSilentClip(oneShot);
    audio->backend().playOneShot(*this, oneShot, volume * volumeScale);
}

void AudioSource::advance(float dt) {
    if (!isPlaying())
        return;
    // abs() makes a negative pitch run forwards too: 0.5 s at pitch -2 adds 1 s.
    time_ += dt * std::abs(pitch);
    float length = clip ? clip->length() : 0.0f;
    if (time_ < length)
        return;
    // The overshoot carries into the next round: 2.2 s in a 2 s clip becomes 0.2 s. A length of 0
    // ends even a looping source, as fmod by zero gives no usable position.
    if (loop && length > 0) {
        time_ = std::fmod(time_, length);
        return;
    }
    Stop();
    if (removeWhenDone_)
        Destroy(&gameObject());
}

AudioSource* AudioSource::PlayClipAtPoint(const AudioClip& clip, const Vec3& position,
                                          float volume) {
    if (!clip)
        return nullptr;
    GameObject* object = Engine::current().world().create("One shot audio");
    object->transform().setPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->spatialBlend = 1;
    // Lets advance() destroy the object at the clip's end. The clip is assigned only after
    // AddComponent(), so playback is started here rather than left to playOnAwake.
    source->removeWhenDone_ = true;
    source->Play();
    return source;
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("music", &AudioSource::music)
        .method("Play", &AudioSource::Play)
        .method("Pause", &AudioSource::Pause)
        .method("UnPause", &AudioSource::UnPause)
        .method("Stop", &AudioSource::Stop);
}

}  // namespace engine
