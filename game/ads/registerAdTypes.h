#pragma once

namespace game {

/// Registers the ad manager, the ad triggers and the ad service's position and size codes.
void registerAdTypes();

}  // namespace game
