/*
 * Turns the bytes of WAV and Ogg Vorbis files into mono float samples, or only checks them. The
 * file name's extension picks the path: WAV goes through a chunk walk that yields a layout and
 * then a sample loop, while Vorbis goes through a SoundStream. The check shares the layout reader
 * and the stream opening with the decoders, so it refuses the same headers without decoding
 * samples. Failures come back as text that begins with the file's name.
 */
#include "engine/audio/SoundFile.h"

#include <cstring>

#include "engine/audio/SoundStream.h"
#include "engine/core/FileBytes.h"

namespace engine {
namespace {

// The match is case-sensitive, so "a.WAV" does not end with ".wav".
bool endsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Starts at the last byte because WAV stores the lowest byte first: 0x44 0xAC gives 0xAC44, which
// is 44100. Working byte by byte makes the result independent of the machine's byte order and of
// p's alignment.
std::uint32_t little(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// The parts of a WAV file the decoder needs, found by walking its chunks.
struct WavLayout {
    int format = 0;  // 1: integer PCM, 3: float
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
};

// Returns an error text, or "" once out has passed every check. The data pointer in out refers
// into bytes, so the bytes must outlive the layout.
std::string readWavLayout(const std::uint8_t* bytes, std::size_t size, const std::string& what,
                          WavLayout& out) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return what + ": not a WAV file (no RIFF/WAVE header)";
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::uint8_t* chunk = bytes + at;
        const std::size_t length = little(chunk + 4, 4);
        const std::size_t body = at + 8;
        // A chunk length that runs past the file's end is cut to what is there: with 100 bytes, a
        // body at 44 and a stated length of 1000, 56 bytes remain.
        const std::size_t available = size - body < length ? size - body : length;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16)
                return what + ": the WAV format chunk is cut short";
            out.format = int(little(chunk + 8, 2));
            out.channels = int(little(chunk + 10, 2));
            out.sampleRate = int(little(chunk + 12, 4));
            out.bits = int(little(chunk + 22, 2));
            // WAVE_FORMAT_EXTENSIBLE keeps the real format in its sub-format's first two bytes.
            if (out.format == 0xFFFE && available >= 26)
                out.format = int(little(chunk + 32, 2));
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            out.data = bytes + body;
            out.dataSize = available;
            // The walk ends at the samples, so the format chunk has to come before them.
            break;
        }
        // Chunks are padded to an even length: a body at 20 with length 5 puts the next chunk at
        // 26, not 25.
        at = body + length + (length & 1);
    }
    if (!haveFormat)
        return what + ": the WAV file has no format chunk";
    if (!out.data)
        return what + ": the WAV file has no data chunk";
    const bool integer =
        out.format == 1 && (out.bits == 8 || out.bits == 16 || out.bits == 24 || out.bits == 32);
    const bool floating = out.format == 3 && out.bits == 32;
    if (!integer && !floating)
        return what + ": unsupported WAV encoding (format " + std::to_string(out.format) + ", " +
               std::to_string(out.bits) + " bits; PCM 8/16/24/32 or float 32 only)";
    if (out.channels < 1 || out.channels > 8)
        return what + ": the WAV file has " + std::to_string(out.channels) + " channels (1 to 8)";
    if (out.sampleRate < 1000 || out.sampleRate > 192000)
        return what + ": the WAV sample rate " + std::to_string(out.sampleRate) +
               " is out of range (1000 to 192000)";
    return "";
}

float wavSample(const WavLayout& wav, const std::uint8_t* p) {
    switch (wav.bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128, so 0 gives -1 and 192 gives 0.5;
            // the wider integer formats are signed.
            return (float(*p) - 128.0f) / 128.0f;
        case 16:
            return float(std::int16_t(little(p, 2))) / 32768.0f;
        case 24:
            // Shifting by 8 moves the sample's sign bit to the top of the 32-bit integer, so
            // 0x800000 becomes the lowest value and gives -1.
            return float(std::int32_t(little(p, 3) << 8)) / 2147483648.0f;
        default:
            if (wav.format == 3) {
                float f;
                // Copying the bytes avoids reading a float through a pointer that may not be
                // aligned for one.
                std::memcpy(&f, p, 4);
                return f;
            }
            return float(std::int32_t(little(p, 4))) / 2147483648.0f;
    }
}

}  // namespace

bool SoundFile::load(const std::string& path, const std::string& name, ClipData& out,
                     std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!FileBytes::read(path, "sound", bytes, error))
        return false;
    out.name = name;
    if (endsWith(path, ".wav"))
        return decodeWav(bytes, path, out, error);
    if (endsWith(path, ".ogg"))
        return decodeVorbis(bytes, path, out, error);
    error = path + ": not a sound file name (.wav or .ogg)";
    return false;
}

bool SoundFile::decodeWav(const std::vector<std::uint8_t>& bytes, const std::string& what,
                          ClipData& out, std::string& error) {
    WavLayout wav;
    error = readWavLayout(bytes.data(), bytes.size(), what, wav);
    if (!error.empty())
        return false;
    const std::size_t sampleBytes = std::size_t(wav.bits / 8);
    const std::size_t frameBytes = sampleBytes * std::size_t(wav.channels);
    // The layout check guarantees at least 8 bits and one channel, so the divisor is not zero. An
    // incomplete last frame is dropped: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2
    // frames.
    const std::size_t frames = wav.dataSize / frameBytes;
    out.sampleRate = wav.sampleRate;
    out.samples.assign(frames, 0.0f);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < wav.channels; ++c)
            sum += wavSample(wav, wav.data + f * frameBytes + std::size_t(c) * sampleBytes);
        // Averaging instead of summing keeps full-scale channels within -1..1.
        out.samples[f] = sum / float(wav.channels);
    }
    return true;
}

bool SoundFile::decodeVorbis(const std::vector<std::uint8_t>& bytes, const std::string& what,
                             ClipData& out, std::string& error) {
    std::unique_ptr<SoundStream> stream = SoundStream::open(bytes, what, error);
    if (!stream)
        return false;
    out.sampleRate = stream->sampleRate();
    out.samples.assign(stream->frames(), 0.0f);
    // The stated length only sizes the buffer; it shrinks to the samples that were really decoded.
    out.samples.resize(stream->read(out.samples.data(), out.samples.size(), false));
    return true;
}

std::string SoundFile::check(const std::string& path, Info* info) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!FileBytes::read(path, "sound", bytes, error))
        return error;
    Info found;
    if (endsWith(path, ".wav")) {
        WavLayout wav;
        error = readWavLayout(bytes.data(), bytes.size(), path, wav);
        const std::size_t frameBytes = std::size_t(wav.bits / 8) * std::size_t(wav.channels);
        // After a refused layout the bits or channels can still be 0, hence the guard; the value
        // is then discarded because error is set.
        found = {wav.sampleRate, wav.channels, frameBytes ? wav.dataSize / frameBytes : 0};
    } else if (endsWith(path, ".ogg")) {
        if (auto stream = SoundStream::open(std::move(bytes), path, error))
            found = {stream->sampleRate(), stream->channels(), stream->frames()};
    } else {
        error = path + ": not a sound file name (.wav or .ogg)";
    }
    // On failure the caller's info is left as it was.
    if (info && error.empty())
        *info = found;
    return error;
}

}  // namespace engine
