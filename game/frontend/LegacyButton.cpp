/*
 * Gives the legacy on-screen buttons one shared touch test, which they poll from their per-frame
 * updates. The cheap press check comes first, so the texture is looked up, and its absence
 * reported, only in a frame with a press.
 */
#include "game/frontend/LegacyButton.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/gui/ScreenTexture.h"
#include "engine/input/Input.h"

namespace game {

bool insidePixelRect(const engine::Rect& rect, engine::Vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

bool legacyButtonTouched(const engine::Component& button) {
    if (!engine::Input::GetMouseButtonDown(0))
        return false;
    const auto* texture = engine::require(button.GetComponent<engine::ScreenTexture>(),
                                          "ScreenTexture on \"" + button.name() + "\"");
    if (!insidePixelRect(texture->pixelInset, engine::Input::mousePosition()))
        return false;
    // A stopped clock blocks these buttons, for example while the game is paused.
    return engine::Time::timeScale() != 0;
}

}  // namespace game
