#pragma once

namespace engine {

/// Makes the game's pictures at start (radar, blips, crosshair, lock marks, touch zones, bars,
/// buttons, icons), so no image files are needed; each is provided to Assets under its name.
class TextureSynthesizer {
  public:
    /// Provides every picture the game's scenes name.
    static void provideAll();
};

}  // namespace engine
