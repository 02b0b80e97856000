#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class WeaponLauncher;

/// A list of launchers of which one is selected and fired by index (enemy jets).
class WeaponController : public engine::Component {
  public:
    /// The launchers it can fire.
    std::vector<engine::Ref<WeaponLauncher>> WeaponLists;
    /// Index of the selected launcher.
    int CurrentWeapon = 0;

    /// Selects launcher index and fires it when it exists.
    void LaunchWeapon(int index);
    /// Fires the selected launcher.
    void LaunchWeapon();
    /// Selects the next launcher, wrapping to 0.
    void SwitchWeapon();

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<WeaponController>& t);
};

}  // namespace game
