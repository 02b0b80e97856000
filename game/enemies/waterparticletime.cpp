/*
 * Gives its game object one second to live from its first update.
 */
#include "game/enemies/waterparticletime.h"

#include "engine/core/World.h"

namespace game {

void waterparticletime::Update() {
    engine::Destroy(&gameObject(), 1);
}

}  // namespace game
