#include "game/state/TouchDriverSteps.h"

#include "engine/core/Log.h"

namespace game::touchdriver {

// A missing controller is reported once here; the later hooks skip quietly, so the scene goes on
// without input instead of repeating the same error every frame.
bool start(const engine::Ref<engine::TouchController>& ctrl,
           const engine::Ref<engine::Camera>& cam) {
    if (!ctrl)
        engine::Log::error("TouchController not assigned!");
    if (!cam)
        engine::Log::error("Camera not assigned!");
    if (!ctrl)
        return false;
    ctrl->InitController();
    return true;
}

bool advance(const engine::Ref<engine::TouchController>& ctrl) {
    if (!ctrl)
        return false;
    ctrl->PollController();
    ctrl->UpdateController();
    return true;
}

void draw(const engine::Ref<engine::TouchController>& ctrl) {
    if (ctrl)
        ctrl->DrawControls();
}

}  // namespace game::touchdriver
