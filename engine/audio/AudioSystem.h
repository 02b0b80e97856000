#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;
class AudioListener;

/// The audio service: advances every source in real time once a frame and hands the state to
/// the backend; silences everything while the game is suspended.
class AudioSystem : public EngineSystem {
  public:
    /// Takes the backend (null: the null backend).
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);

    /// Notices suspended frames (the frame counter stands still) and tells the backend.
    void frameStart() override;
    /// Advances playback and syncs the backend.
    void render() override;

    /// The current engine's audio service, or null when none is installed.
    static AudioSystem* current();

    /// The backend.
    AudioBackend& backend() { return *backend_; }
    /// Sources announce themselves while active and enabled.
    void add(AudioSource* source);
    void remove(AudioSource* source);
    /// The live sources.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    /// Listeners announce themselves while active and enabled.
    void add(AudioListener* listener);
    void remove(AudioListener* listener);
    /// The listener in use (the first announced), or null.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }
    /// Loudness 0..1 of the sources marked as music (clamped); 1 until set. Kept across scenes.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    /// Loudness 0..1 of every other source and of one-shots (clamped); 1 until set.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

  private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    long long lastFrame_ = -1;
    bool suspended_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
