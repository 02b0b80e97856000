#pragma once

#include "engine/core/Assets.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/WeaponPod.h"

namespace game {

/// Twin-barrelled rocket pod: each shot spawns two rockets with the pod's rotation; their
/// movers fly them.
class MissileCS : public WeaponPod {
  public:
    /// The projectile.
    engine::Template missileObj;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<MissileCS>& t);

  protected:
    void launchPair() override;
};

}  // namespace game
