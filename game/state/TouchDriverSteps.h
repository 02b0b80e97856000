#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchController.h"

namespace game {

/// The touch-controller steps both in-game drivers share.
namespace touchdriver {

/// Reports a missing controller or camera and initialises the controller; false (the start hook
/// stops there) when there is no controller.
bool start(const engine::Ref<engine::TouchController>& ctrl,
           const engine::Ref<engine::Camera>& cam);
/// Polls and updates the controller for this frame; false when there is none.
bool advance(const engine::Ref<engine::TouchController>& ctrl);
/// Draws the controls when there is a controller.
void draw(const engine::Ref<engine::TouchController>& ctrl);

}  // namespace touchdriver
}  // namespace game
