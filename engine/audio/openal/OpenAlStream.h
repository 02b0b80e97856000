#pragma once

#include <AL/al.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/SoundStream.h"

namespace engine {

/// A voice fed from a sound stream through a few queued buffers: played buffers are refilled
/// with what comes next, and a looping stream runs from its end into its start.
class OpenAlStream {
  public:
    explicit OpenAlStream(std::unique_ptr<SoundStream> stream);
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;
    /// Deletes the buffers; the voice must have let them go (detach, or the voice deleted).
    ~OpenAlStream();

    /// Plays on voice from seconds into the stream: drops what was queued, fills and queues
    /// every buffer, starts the voice.
    void start(ALuint voice, float seconds, bool loop);
    /// Once a frame while the voice should play: refills the buffers it has played and starts
    /// it again if it ran dry before the stream's end.
    void update(ALuint voice, bool loop);
    /// Takes every buffer off the voice (stopping it).
    void detach(ALuint voice);

  private:
    // Fills buffer with the next piece of the stream and queues it; false at the stream's end.
    bool queue(ALuint voice, ALuint buffer, bool loop);

    std::unique_ptr<SoundStream> stream_;
    std::array<ALuint, 4> buffers_{};
    std::vector<float> samples_;
    std::vector<short> pcm_;
    bool ended_ = false;
};

}  // namespace engine
