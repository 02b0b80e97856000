#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

/// The sound files behind clips that hold only silence of the file's length: their samples are
/// decoded when a sound device first plays them, so a run decodes only what it plays and a
/// headless run decodes nothing.
class ClipFiles {
  public:
    /// Notes that the clip's samples come from the sound file at path.
    static void add(const AudioClip& clip, const std::string& path);
    /// Forgets every clip.
    static void clear();
    /// The file behind a clip ("" when its samples are its own).
    static std::string fileOf(const AudioClip& clip);
    /// The samples of the clip's file (errors logged); empty when it has no file or the file
    /// cannot be read.
    static std::vector<float> decode(const AudioClip& clip);
};

}  // namespace engine
