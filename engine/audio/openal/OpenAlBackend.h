#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays the audio state through OpenAL Soft: one voice per source, positioned sounds at their
/// object with inverse-distance fading from minDistance that falls silent beyond maxDistance,
/// 2D sounds (spatialBlend below 0.5) heard the same everywhere, one-shots as extra voices.
/// A source's clip of an Ogg Vorbis file (music) streams from the file through queued buffers;
/// other clips are decoded whole into one buffer when first played. Music sources follow the
/// music volume, all others the effects volume.
/// The loopback device renders the mix into memory instead of a sound card (tests).
class OpenAlBackend : public AudioBackend {
  public:
    /// Opens the system's default sound device; null with why when there is none.
    static std::unique_ptr<OpenAlBackend> openDefault(std::string& why);
    /// Opens a loopback device that renders stereo float samples at sampleRate on request.
    static std::unique_ptr<OpenAlBackend> openLoopback(int sampleRate, std::string& why);
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;
    ~OpenAlBackend() override;

    void sync(const std::vector<const AudioSource*>& sources,
              const AudioListener* listener) override;
    void playOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void sourceRemoved(const AudioSource& source) override;
    void setSuspended(bool suspended) override;
    void setGroupVolumes(float music, float effects) override;

    /// Holds every voice where it is (the window went to the background) or lets them go on.
    void setPaused(bool paused);
    /// Loopback only: mixes the next frames sample frames, interleaved left and right.
    std::vector<float> render(int frames);

  private:
    struct Device;
    explicit OpenAlBackend(std::unique_ptr<Device> device);
    void updateSilence();

    std::unique_ptr<Device> device_;
    bool suspended_ = false;
    bool paused_ = false;
};

}  // namespace engine
