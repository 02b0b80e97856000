/*
 * Acts as a stepping stone that requests the main menu scene on start.
 */
#include "game/frontend/LoadMainMenu.h"

#include "engine/core/Engine.h"

namespace game {

void LoadMainMenu::Start() {
    engine::SceneManager::LoadScene("main menu");
}

void LoadMainMenu::Reflect(engine::TypeBuilder<LoadMainMenu>&) {}

}  // namespace game
