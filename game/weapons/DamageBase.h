#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Shared fields of impact components: hit and splash effects, the shooter and the damage.
class DamageBase : public engine::Component {
  public:
    /// Hit effect spawned where the projectile ends.
    engine::Template Effect;
    /// Splash effect spawned when the projectile ends on water.
    engine::Template waterEffecet;
    /// Seconds before a spawned hit or splash effect is removed.
    float LifeTimeEffect = 3;
    /// The shooter; its collider is never hit by the projectile.
    engine::Ref<engine::GameObject> Owner;
    /// Damage per direct hit and per collider caught in a blast.
    int Damage = 1;
    /// Tags of targets (kept for scene data; no behaviour).
    std::vector<std::string> TargetTag{"Enemy"};

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<DamageBase>& t);
};

}  // namespace game
