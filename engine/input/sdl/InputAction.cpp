/*
 * Carries out each kind of input action as one call on the scripted input, passing along just the
 * field that kind uses. The other fields keep whatever they hold and are not read.
 */
#include "engine/input/sdl/InputAction.h"

#include "engine/input/ScriptedInput.h"

namespace engine {

void applyInputAction(const InputAction& action, ScriptedInput& input) {
    switch (action.kind) {
        case InputAction::Kind::Tilt:
            input.setTilt(action.tilt);
            break;
        case InputAction::Kind::ZoneDown:
            input.holdZone(action.zone);
            break;
        case InputAction::Kind::ZoneUp:
            input.releaseZone(action.zone);
            break;
        case InputAction::Kind::Pointer:
            input.pointerClick(action.point);
            break;
        case InputAction::Kind::Back:
            input.pressBack();
            break;
    }
}

}  // namespace engine
