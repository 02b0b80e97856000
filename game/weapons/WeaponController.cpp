/*
 * Keeps a selected index into a list of launchers and passes fire requests on to the launcher
 * there.
 */
#include "game/weapons/WeaponController.h"

#include "game/weapons/WeaponLauncher.h"

namespace game {

void WeaponController::LaunchWeapon(int index) {
    // The index is stored even when it is out of range; LaunchWeapon without an argument then does
    // nothing until a valid one is selected.
    CurrentWeapon = index;
    if (index < 0 || index >= static_cast<int>(WeaponLists.size()))
        return;
    if (WeaponLauncher* launcher = WeaponLists[index].get())
        launcher->Shoot();
}

void WeaponController::LaunchWeapon() {
    LaunchWeapon(CurrentWeapon);
}

void WeaponController::SwitchWeapon() {
    CurrentWeapon += 1;
    // With three launchers the index goes 0, 1, 2, 0; with an empty list it ends at 0.
    if (CurrentWeapon >= static_cast<int>(WeaponLists.size()))
        CurrentWeapon = 0;
}

void WeaponController::Reflect(engine::TypeBuilder<WeaponController>& t) {
    t.field("WeaponLists", &WeaponController::WeaponLists)
        .field("CurrentWeapon", &WeaponController::CurrentWeapon)
        .method("LaunchWeapon",
                static_cast<void (WeaponController::*)(int)>(&WeaponController::LaunchWeapon))
        .method("SwitchWeapon", &WeaponController::SwitchWeapon);
}

}  // namespace game
