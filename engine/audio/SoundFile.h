#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

/// Sound files (WAV: PCM 8/16/24/32-bit or 32-bit float; Ogg Vorbis) turned into mono clips.
class SoundFile {
  public:
    /// What a sound file's header says.
    struct Info {
        int sampleRate = 0;
        int channels = 0;
        /// Length in samples per channel.
        std::size_t frames = 0;
    };

    /// Reads and decodes a .wav or .ogg file (by its extension), mixing its channels to one;
    /// false with an error naming the file.
    static bool load(const std::string& path, const std::string& name, ClipData& out,
                     std::string& error);
    /// Decodes WAV bytes; what names them in errors.
    static bool decodeWav(const std::vector<std::uint8_t>& bytes, const std::string& what,
                          ClipData& out, std::string& error);
    /// Decodes Ogg Vorbis bytes; what names them in errors.
    static bool decodeVorbis(const std::vector<std::uint8_t>& bytes, const std::string& what,
                             ClipData& out, std::string& error);
    /// Checks a sound file by its headers only (no samples decoded); "" when it is fine.
    static std::string check(const std::string& path, Info* info = nullptr);
};

}  // namespace engine
