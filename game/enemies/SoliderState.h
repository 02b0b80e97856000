#pragma once

namespace game {

/// States of a soldier's idle / move / shoot cycle.
enum class SoliderState : int { IDLE = 0, MOVE = 1, SHOOT = 2 };

}  // namespace game
