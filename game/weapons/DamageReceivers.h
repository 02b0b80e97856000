#pragma once

#include <string_view>

namespace game {

/// True for the names of ship hull colliders, whose receiver sits on the parent object.
bool isShipHullName(std::string_view name);
/// True for the names of aircraft and drones, whose receiver is DamageManager.
bool isAircraftName(std::string_view name);

}  // namespace game
