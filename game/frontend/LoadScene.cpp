/*
 * Turns the mission number in GlobalEngine::currentScene into a map scene name and loads it; a
 * number outside 1 to 30 loads nothing.
 */
#include "game/frontend/LoadScene.h"

#include "engine/core/Engine.h"
#include "game/frontend/MissionTable.h"
#include "game/state/GlobalEngine.h"

namespace game {

void LoadScene::Start() {
    const std::string_view scene = MissionTable::sceneOfMission(GlobalEngine::currentScene);
    if (!scene.empty())
        engine::SceneManager::LoadScene(std::string(scene));
}

void LoadScene::Reflect(engine::TypeBuilder<LoadScene>&) {}

}  // namespace game
