#pragma once

namespace game {

/// States of the enemy jet's pilot.
enum class AIState : int { Idle = 0, Patrol = 1, Attacking = 2, TurnPosition = 3, FlyUP = 4 };
/// How the jet's target moved since the last frame.
enum class TargetBehavior : int { Static = 0, Moving = 1, Flying = 2 };

}  // namespace game
