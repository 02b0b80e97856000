/*
 * Matches object names against fixed lists to tell ship hulls and aircraft apart. The match is
 * exact and case-sensitive, so "f16a" counts as an aircraft while "F16A" does not.
 */
#include "game/weapons/DamageReceivers.h"

#include <array>
#include <string_view>

namespace game {

bool isShipHullName(std::string_view name) {
    return name == "Destroyer" || name == "PatrolBoat";
}

bool isAircraftName(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kNames{"f16a", "HelicopterEnemy", "Drone",
                                                            "f16a_off", "f16a_carrier"};
    for (std::string_view n : kNames) {
        if (n == name)
            return true;
    }
    return false;
}

}  // namespace game
