#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/weapons/MoverMissileBase.h"

namespace game {

/// The enemies' guided missile: homes on the scene object named "Player".
class MoverGuideMissile : public MoverMissileBase {
  public:
    /// Takes the object named "Player" as its target.
    void Start() override;
    /// Jittered flight along the nose, speeding up.
    void FixedUpdate() override;
    /// Self-detonation, homing and seeking.
    void Update() override;

    /// Registers the type for scene data.
    static void Reflect(engine::TypeBuilder<MoverGuideMissile>& t);

  protected:
    engine::Vec3 aimPoint(const engine::GameObject& target) const override;
    engine::Vec3 lockPoint(const engine::GameObject& target) const override;
    void lockLost() override;
};

}  // namespace game
