#pragma once

namespace game {

/// States of the enemy helicopter's combat machine.
enum class HeliState : int { Attack = 0, Idle = 1, Turn = 2, Avoid = 3 };
/// Stored with the scene, no behaviour.
enum class RightState : int { Normal = 0, Right = 1, Left = 2 };
/// Stored with the scene, no behaviour.
enum class UpState : int { Normal = 0, Up = 1, Down = 2 };

}  // namespace game
