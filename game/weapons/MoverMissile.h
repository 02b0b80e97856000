#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/weapons/MoverMissileBase.h"

namespace game {

/// Unguided rocket with random wobble that bursts 0.5 s before its removal.
class MoverMissile : public MoverMissileBase {
  public:
    /// Jittered flight along the nose, no spin.
    void FixedUpdate() override;
    /// Self-detonation.
    void Update() override;

    /// Registers the type for scene data.
    static void Reflect(engine::TypeBuilder<MoverMissile>& t);
};

}  // namespace game
