#pragma once

#include "engine/core/Assets.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/WeaponPod.h"

namespace game {

/// Twin-barrelled gun pod: each shot launches two bullets along the pod's nose (with spread),
/// owned by the gunship and carrying its velocity plus a push.
class BulletCS : public WeaponPod {
  public:
    /// The projectile.
    engine::Template bullet;
    /// Random spread of the shot direction.
    float spread = 0;
    /// Launch force factor.
    float forceShoot = 0;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<BulletCS>& t);

  protected:
    void launchPair() override;
};

}  // namespace game
