/*
 * Sets the class-wide switches and counters back to their starting values for every reader at
 * once.
 */
#include "game/state/GlobalEngine.h"

namespace game {

void GlobalEngine::Reflect(engine::TypeBuilder<GlobalEngine>&) {}

void GlobalEngine::resetClassState() {
    soundEnable = true;
    musicEnable = true;
    maxLevel = 0;
    currentScene = 0;
}

}  // namespace game
