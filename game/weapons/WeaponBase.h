#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Common base of the weapon launchers and projectile movers: shooter, homing target, the tags
/// lock-on and seeking search, and the launcher's spin and inherited-velocity settings.
class WeaponBase : public engine::Component {
  public:
    /// The shooter.
    engine::Ref<engine::GameObject> Owner;
    /// The homing target.
    engine::Ref<engine::GameObject> Target;
    /// Tags searched, in order, by lock-on and seeking; each instance owns its own list.
    std::vector<std::string> TargetTag{"Enemy"};
    /// Launcher: burst projectiles inherit the owner's velocity; bullet: driven along its nose.
    bool RigidbodyProjectile = false;
    /// Spin given to TorqueObject at each shot, in Euler degrees per second.
    engine::Vec3 TorqueSpeedAxis{0, 0, 0};
    /// A part that spins after each shot (a rotating barrel).
    engine::Ref<engine::GameObject> TorqueObject;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<WeaponBase>& t);
};

}  // namespace game
