/*
 * Checks the range before reading the entry, so an index outside the list and an unset muzzle both
 * reach require as null.
 */
#include "game/weapons/WeaponParts.h"
namespace game {

engine::Transform& muzzleAt(const std::vector<engine::Ref<engine::Transform>>& muzzles, int i,
                            const std::string& listName) {
    engine::Transform* muzzle =
        i >= 0 && i < static_cast<int>(muzzles.size()) ? muzzles[i].get() : nullptr;
    return *engine::require(muzzle, listName + "[" + std::to_string(i) + "]");
}

}  // namespace game
