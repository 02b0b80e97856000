#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

/// The game's sound clips, made from code so no audio files are needed: "rotor"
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
    /// Provides every clip to Assets under its name, silent at its full length: a run without
    /// a sound device needs only the lengths (making the sound is most of a headless start).
    static void provideAll();
    /// Gives the silent clips of provideAll their sound (those not replaced since); called when
    /// a sound device is installed.
    static void provideSounds();
};

}  // namespace engine
