/*
 * Polls its button each frame and passes a touch on to "UI Root" as a message by method name.
 */
#include "game/frontend/exitMission.h"

#include "game/frontend/LegacyButton.h"
#include "game/state/SceneLookup.h"

namespace game {

void exitMission::Update() {
    if (legacyButtonTouched(*this))
        requireObject("UI Root").SendMessage("PressedExit1");
}

void exitMission::Reflect(engine::TypeBuilder<exitMission>&) {}

}  // namespace game
