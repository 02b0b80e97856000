#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace engine {

/// An Ogg Vorbis sound decoded a piece at a time, its channels mixed to one: long sounds
/// (music) are played from it without decoding them whole.
class SoundStream {
  public:
    /// Opens Ogg Vorbis bytes (kept while the stream lives); null with an error naming what.
    static std::unique_ptr<SoundStream> open(std::vector<std::uint8_t> bytes,
                                             const std::string& what, std::string& error);
    /// Opens an .ogg file; null with an error naming the file.
    static std::unique_ptr<SoundStream> openFile(const std::string& path, std::string& error);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Length in samples per channel, from the last page's position (nothing decoded).
    std::size_t frames() const;
    /// Decodes up to count mono samples into out from where the stream stands and returns how
    /// many it wrote; with loop the end runs on into the start, so count always come.
    std::size_t read(float* out, std::size_t count, bool loop);
    /// Goes to sample frame (0: the start).
    void seek(std::size_t frame);

  private:
    SoundStream() = default;

    std::vector<std::uint8_t> bytes_;
    stb_vorbis* decoder_ = nullptr;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::vector<float> interleaved_;
};

}  // namespace engine
