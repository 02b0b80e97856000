#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

/// True when point lies in the pixel rectangle (origin bottom-left); the left and bottom edges
/// count, the right and top edges do not.
bool insidePixelRect(const engine::Rect& rect, engine::Vec2 point);

/// True when a touch began in this frame on the screen texture of button's object while the
/// game is running (time scale above 0): the hit test of the legacy on-screen buttons.
bool legacyButtonTouched(const engine::Component& button);

}  // namespace game
