#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Explosion template part: at start plays a sound and pushes every body in Radius away.
class Explosion : public engine::Component {
  public:
    /// Strength of the push.
    int Force = 0;
    /// Reach of the push.
    int Radius = 0;
    /// One is played at random at start.
    std::vector<engine::AudioClip> Sounds;

    /// Plays the sound and pushes the bodies around.
    void Start() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<Explosion>& t);
};

}  // namespace game
