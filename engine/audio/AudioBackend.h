#pragma once

#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class AudioSource;
class AudioListener;

/// What plays the audio state (OpenAL in a window; nothing headless).
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    /// Once a frame: every live source (active and enabled) and the listener in use (or null).
    virtual void sync(const std::vector<const AudioSource*>& sources,
                      const AudioListener* listener) = 0;
    /// A clip played once over what a source plays, at volume (the source's own loudness
    /// times the one-shot's scale).
    virtual void playOneShot(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    /// A source went away (disabled, destroyed): silence its voices.
    virtual void sourceRemoved(const AudioSource& source) = 0;
    /// All sound stops (true) or resumes (false): the app behind a full-screen ad.
    virtual void setSuspended(bool suspended) = 0;
    /// Loudness 0..1 of the music sources and of every other source (one-shots included); a
    /// backend that plays nothing ignores it.
    virtual void setGroupVolumes(float /*music*/, float /*effects*/) {}
};

/// The headless backend: plays nothing.
class NullAudioBackend : public AudioBackend {
  public:
    void sync(const std::vector<const AudioSource*>&, const AudioListener*) override {}
    void playOneShot(const AudioSource&, const AudioClip&, float) override {}
    void sourceRemoved(const AudioSource&) override {}
    void setSuspended(bool) override {}
};

}  // namespace engine
