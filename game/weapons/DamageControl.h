#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Damage relay of a ground or sea target: forwards each hit as the message "SetDamage" to the
/// target's own health component.
class DamageControl : public engine::Component {
  public:
    /// Sends "SetDamage" with damage to the components of its own object.
    void ApplyDamage(int damage);

    /// Registers the methods for scene data.
    static void Reflect(engine::TypeBuilder<DamageControl>& t);
};

}  // namespace game
