#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

/// The game's sound clips, made from code at start so no audio files are needed: "rotor"
/// (a loop), "gun", "rocket", "explosion", "reload", "empty" (an empty magazine's click),
/// "click" (a UI button) and "music" (a loop). The same every run.
class ClipSynthesizer {
  public:
    /// Sample rate of the made clips.
    static constexpr int kSampleRate = 22050;

    /// The names of the clips it makes.
    static const std::vector<std::string>& names();
    /// Makes one clip; an unknown name gives an empty clip.
    static ClipData make(const std::string& name);
    /// Provides every clip to Assets under its name.
    static void provideAll();
};

}  // namespace engine
