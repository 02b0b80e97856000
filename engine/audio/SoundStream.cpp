/*
 * Decodes Ogg Vorbis data held in memory through stb_vorbis and averages its channels into mono.
 * Opening sets up the decoder and checks its header values; after that, reads continue from the
 * decoder's own position, which only reading and seeking move.
 */
#include "engine/audio/SoundStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

#include "engine/core/FileBytes.h"

namespace engine {

std::unique_ptr<SoundStream> SoundStream::open(std::vector<std::uint8_t> bytes,
                                               const std::string& what, std::string& error) {
    std::unique_ptr<SoundStream> stream(new SoundStream());
    // The bytes move into the stream before the decoder opens because stb_vorbis reads from this
    // memory in place; they must stay unchanged until the decoder is closed.
    stream->bytes_ = std::move(bytes);
    int code = 0;
    stream->decoder_ =
        stb_vorbis_open_memory(stream->bytes_.data(), int(stream->bytes_.size()), &code, nullptr);
    if (!stream->decoder_) {
        error =
            what + ": not an Ogg Vorbis file stb_vorbis reads (error " + std::to_string(code) + ")";
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(stream->decoder_);
    if (info.channels < 1 || info.sample_rate < 1000) {
        error = what + ": the Ogg Vorbis stream has no channels or no sample rate";
        // Dropping the stream here runs its destructor, which closes the decoder.
        return nullptr;
    }
    stream->sampleRate_ = int(info.sample_rate);
    stream->channels_ = info.channels;
    return stream;
}

std::unique_ptr<SoundStream> SoundStream::openFile(const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!FileBytes::read(path, "sound", bytes, error))
        return nullptr;
    return open(std::move(bytes), path, error);
}

SoundStream::~SoundStream() {
    if (decoder_)
        stb_vorbis_close(decoder_);
}

std::size_t SoundStream::frames() const {
    return std::size_t(stb_vorbis_stream_length_in_samples(decoder_));
}

std::size_t SoundStream::read(float* out, std::size_t count, bool loop) {
    std::size_t written = 0;
    bool restarted = false;  // a stream that gives nothing after its start is empty
    while (written < count) {
        // Working in pieces of at most 4096 frames bounds the scratch buffer. The decoder is given
        // the buffer's size in floats but returns frames per channel: 4096 stereo frames need 8192
        // floats.
        const std::size_t want = std::min<std::size_t>(count - written, 4096);
        interleaved_.resize(want * std::size_t(channels_));
        const int got = stb_vorbis_get_samples_float_interleaved(
            decoder_, channels_, interleaved_.data(), int(interleaved_.size()));
        if (got <= 0) {
            // A second empty result straight after a restart ends the loop, which would otherwise
            // spin forever on a stream without samples.
            if (!loop || restarted)
                break;
            stb_vorbis_seek_start(decoder_);
            restarted = true;
            continue;
        }
        restarted = false;
        for (int f = 0; f < got; ++f) {
            float sum = 0;
            for (int c = 0; c < channels_; ++c)
                sum += interleaved_[std::size_t(f * channels_ + c)];
            out[written++] = sum / float(channels_);
        }
    }
    return written;
}

void SoundStream::seek(std::size_t frame) {
    // A position at or past the end wraps to the start instead of failing.
    if (frame == 0 || frame >= frames())
        stb_vorbis_seek_start(decoder_);
    else
        stb_vorbis_seek(decoder_, unsigned(frame));
}

}  // namespace engine
