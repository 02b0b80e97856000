#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

namespace game {

/// Anchor x of a menu panel on screen.
inline constexpr float kPanelOnScreen = 0;
/// Anchor x of a menu panel parked off screen (the negative value parks it on the other side).
inline constexpr float kPanelParked = 2000;

/// Sets the spring-joint anchor of a panel to (x, 0, 0); throws MissingReference when the panel
/// has no spring joint.
void setSpringAnchor(engine::GameObject& panel, float x);
/// The same for the active panel object at nameOrPath.
void setSpringAnchor(std::string_view nameOrPath, float x);

}  // namespace game
