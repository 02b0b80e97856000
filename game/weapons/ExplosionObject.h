#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Explosion template part: at start scatters Num debris pieces around its position.
class ExplosionObject : public engine::Component {
  public:
    /// Per-axis amplitude of the random push of each piece.
    engine::Vec3 Force{0, 0, 0};
    /// The debris piece.
    engine::Template Prefab;
    /// Number of pieces.
    int Num = 0;
    /// Uniform scale of each piece, or the exclusive upper bound of a random scale.
    int Scale = 20;
    /// Kept for scene data; no behaviour.
    std::vector<engine::AudioClip> Sounds;
    /// Seconds before each piece is removed.
    float LifeTimeObject = 2;
    /// Draws each piece's scale at random.
    bool RandomScale = false;

    /// Spawns, scales and pushes the pieces.
    void Start() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<ExplosionObject>& t);
};

}  // namespace game
