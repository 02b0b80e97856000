/*
 * Computes the middle of the screen anew each frame, so the focus follows a change of window size.
 */
#include "game/enemies/Indicator.h"

#include "engine/input/Input.h"

namespace game {

void Indicator::Reflect(engine::TypeBuilder<Indicator>& t) {
    t.field("focus", &Indicator::focus).field("Crosshair", &Indicator::Crosshair);
}

void Indicator::Update() {
    focus = {static_cast<float>(engine::Screen::width() / 2),
             static_cast<float>(engine::Screen::height() / 2)};
}

}  // namespace game
