#pragma once

namespace game {

/// Registers the run state, the in-game driver and the missile countdown.
void registerStateTypes();

}  // namespace game
