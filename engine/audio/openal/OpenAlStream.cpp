/*
 * Turns a pulled sound stream into 16-bit mono buffers that an OpenAL voice plays in turn.
 * Starting seeks the stream and fills the queue; each update then refills what was played, until a
 * read comes up short and ended_ stops further reading. The object owns its buffers but not the
 * voice, which callers pass in on each call.
 */
#include "engine/audio/openal/OpenAlStream.h"

#include <algorithm>
#include <cmath>

namespace engine {

OpenAlStream::OpenAlStream(std::unique_ptr<SoundStream> stream) : stream_(std::move(stream)) {
    alGenBuffers(ALsizei(buffers_.size()), buffers_.data());
    // Half a second a buffer: the queue holds two seconds, so a slow frame never drains it.
    samples_.resize(std::size_t(std::max(1, stream_->sampleRate() / 2)));
    pcm_.resize(samples_.size());
}

OpenAlStream::~OpenAlStream() {
    alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
}

bool OpenAlStream::queue(ALuint voice, ALuint buffer, bool loop) {
    // A short read still gets queued, so the tail is heard; only an empty one queues nothing.
    const std::size_t got = stream_->read(samples_.data(), samples_.size(), loop);
    if (got == 0)
        return false;
    for (std::size_t i = 0; i < got; ++i)
        pcm_[i] = short(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm_.data(), ALsizei(got * sizeof(short)),
                 stream_->sampleRate());
    alSourceQueueBuffers(voice, 1, &buffer);
    return got == samples_.size();
}

void OpenAlStream::start(ALuint voice, float seconds, bool loop) {
    detach(voice);
    const double frames = std::max(0.0, double(seconds) * stream_->sampleRate());
    const std::size_t length = std::max<std::size_t>(1, stream_->frames());
    // Looping wraps the position: 12 s into a 10 s stream starts at 2 s.
    stream_->seek(loop ? std::size_t(std::fmod(frames, double(length))) : std::size_t(frames));
    ended_ = false;
    for (ALuint buffer : buffers_) {
        if (!queue(voice, buffer, loop)) {
            ended_ = true;
            break;
        }
    }
    alSourcePlay(voice);
}

void OpenAlStream::update(ALuint voice, bool loop) {
    ALint played = 0;
    alGetSourcei(voice, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice, 1, &buffer);
        // Once ended, played buffers stay off the queue, so it empties and the voice stops.
        if (!ended_ && !queue(voice, buffer, loop))
            ended_ = true;
    }
    ALint state = AL_STOPPED;
    ALint queued = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    alGetSourcei(voice, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0)
        alSourcePlay(voice);  // it ran dry (a long frame); what is queued now plays on
}

void OpenAlStream::detach(ALuint voice) {
    // OpenAL rejects a buffer change on a playing voice, so the stop comes first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
}

}  // namespace engine
