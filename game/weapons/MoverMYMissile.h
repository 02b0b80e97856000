#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/weapons/MoverMissileBase.h"

namespace game {

/// The player's guided missile: homes on the target its launcher had locked and, with Seeker,
/// finds new targets by tag.
class MoverMYMissile : public MoverMissileBase {
  public:
    /// Jittered flight along the nose, speeding up.
    void FixedUpdate() override;
    /// Self-detonation, homing and seeking.
    void Update() override;

    /// Registers the type for scene data.
    static void Reflect(engine::TypeBuilder<MoverMYMissile>& t);

  protected:
    engine::Vec3 aimPoint(const engine::GameObject& target) const override;
};

}  // namespace game
