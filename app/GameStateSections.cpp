/*
 * Publishes the static run and health values as two state sections. Both callbacks ignore the
 * runner and read the statics when the document is built, so a dump shows the values of that
 * moment and changes none of them.
 */
#include "app/GameRunner.h"
#include "app/GameplayAutomation.h"
#include "app/StateDocument.h"
#include "game/state/GlobalEngine.h"
#include "game/state/GlobalGameState.h"

namespace app {

void addGameStateSections() {
    StateDocument::addSection("engine", [](const GameRunner&) {
        using game::GlobalEngine;
        return nlohmann::json{{"soundEnable", GlobalEngine::soundEnable},
                              {"musicEnable", GlobalEngine::musicEnable},
                              {"maxLevel", GlobalEngine::maxLevel},
                              {"currentScene", GlobalEngine::currentScene}};
    });
    StateDocument::addSection("game", [](const GameRunner&) {
        using game::GlobalGameState;
        // Health passes through tidyNumber before it enters the document, while the ammunition
        // counters go in as they are.
        return nlohmann::json{{"myhealth", tidyNumber(GlobalGameState::myhealth)},
                              {"maxHealth", tidyNumber(GlobalGameState::maxHealth)},
                              {"c_bulletCount", GlobalGameState::c_bulletCount},
                              {"c_missileCount", GlobalGameState::c_missileCount},
                              {"c_guideMissileCount", GlobalGameState::c_guideMissileCount}};
    });
}

}  // namespace app
