/*
 * Polls its button each frame and, on a touch, stops the clock before messaging "UI Root".
 */
#include "game/frontend/pause.h"

#include "engine/core/Engine.h"
#include "game/frontend/LegacyButton.h"
#include "game/state/SceneLookup.h"

namespace game {

void pause::Update() {
    if (!legacyButtonTouched(*this))
        return;
    // At time scale 0 legacyButtonTouched returns false, so further touches do nothing until the
    // clock runs again.
    engine::Time::setTimeScale(0);
    requireObject("UI Root").SendMessage("PressedPause");
}

void pause::Reflect(engine::TypeBuilder<pause>&) {}

}  // namespace game
