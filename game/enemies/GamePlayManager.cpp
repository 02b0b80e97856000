/*
 * Watches the number of enemies left on the map and unlocks the next mission once it runs out.
 * EnemyDestroyed reaches the count through Instance, so Start must have run before the first kill.
 */
#include "game/enemies/GamePlayManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/GlobalEngine.h"
#include "game/state/StoreKeys.h"

namespace game {

void GamePlayManager::Start() {
    Instance = this;
}

void GamePlayManager::Update() {
    engine::Log::debug(std::to_string(EnemyCount));
    if (EnemyCount > 0)
        return;
    int scene = engine::SceneManager::activeSceneIndex();
    int maxLevel = GlobalEngine::maxLevel;
    // Two values of maxLevel qualify for a scene: scene 3 counts when it is 3 or 8.
    if (scene != maxLevel && scene + 5 != maxLevel)
        return;
    // The current maxLevel stands in when nothing is stored yet.
    StoreKeys::MaxLevel.set(StoreKeys::MaxLevel.get(maxLevel) + 1);
    GlobalEngine::maxLevel = StoreKeys::MaxLevel.get();
    engine::Log::debug(std::to_string(GlobalEngine::maxLevel));
}

void GamePlayManager::EnemyDestroyed() {
    Instance->EnemyCount -= 1;
}

void GamePlayManager::Reflect(engine::TypeBuilder<GamePlayManager>& t) {
    t.field("EnemyCount", &GamePlayManager::EnemyCount)
        .field("LevelComplete", &GamePlayManager::LevelComplete)
        .field("heli_sound", &GamePlayManager::heli_sound);
}

}  // namespace game
