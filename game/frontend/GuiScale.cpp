/*
 * Rescales textures and texts in place from the reference layout to the current screen. Width and
 * height have separate factors, so a screen of another shape stretches the textures. The results
 * replace the inputs, so a second run would scale them again.
 */
#include "game/frontend/GuiScale.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/gui/ScreenText.h"
#include "engine/gui/ScreenTexture.h"
#include "engine/input/Input.h"

namespace game {

void GuiScale::Start() {
    const float sx = static_cast<float>(engine::Screen::width()) / kReferenceWidth;
    const float sy = static_cast<float>(engine::Screen::height()) / kReferenceHeight;
    for (engine::ScreenTexture* texture :
         gameObject().GetComponentsInChildren<engine::ScreenTexture>()) {
        engine::Rect& r = texture->pixelInset;
        r = {sx * r.x, sy * r.y, sx * r.width, sy * r.height};
    }
    for (engine::ScreenText* text : gameObject().GetComponentsInChildren<engine::ScreenText>()) {
        // At 1280 x 720 both factors are 0.5, and a font size of 25 becomes 12.
        text->pixelOffset = {sx * text->pixelOffset.x, sy * text->pixelOffset.y};
        // Fonts follow the width factor alone.
        fsize = static_cast<int>(std::floor(sx * static_cast<float>(text->fontSize)));
        text->fontSize = fsize;
    }
}

void GuiScale::Reflect(engine::TypeBuilder<GuiScale>&) {}

}  // namespace game
