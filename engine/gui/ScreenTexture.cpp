/*
 * Shows a picture component on the overlay while it is enabled, converting its bottom-left
 * rectangle and half-scale tint to what draw commands use.
 */
#include "engine/gui/ScreenTexture.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/gui/GuiSystem.h"

namespace engine {

void ScreenTexture::OnEnable() {
    if (GuiSystem* gui = GuiSystem::current())
        gui->add(this);
}

void ScreenTexture::OnDisable() {
    if (GuiSystem* gui = GuiSystem::current())
        gui->remove(this);
}

Rect ScreenTexture::overlayRect() const {
    float screenHeight = static_cast<float>(Engine::current().screenHeight());
    // The top edge is measured down from the screen's top: on a 600 pixel high screen, y 20 and
    // height 64 give 516.
    return {pixelInset.x, screenHeight - pixelInset.y - pixelInset.height, pixelInset.width,
            pixelInset.height};
}

bool ScreenTexture::HitTest(Vec2 screenPoint) const {
    // Both sides have a bottom-left origin, so nothing is flipped. The answer ignores texture and
    // alpha: a hidden picture can still be hit.
    return pixelInset.contains(screenPoint);
}

void ScreenTexture::draw(GuiSystem& gui) const {
    if (!texture || color.a <= 0)
        return;
    gui.record([&](DrawCommand& c) {
        c.kind = DrawCommand::Kind::Picture;
        c.rect = overlayRect();
        c.texture = texture;
        // 0.25 becomes 0.5, while 0.5 and 0.8 both become 1.
        auto doubled = [](float v) { return std::clamp(2 * v, 0.0f, 1.0f); };
        c.color = {doubled(color.r), doubled(color.g), doubled(color.b), doubled(color.a)};
    });
}

void ScreenTexture::Reflect(TypeBuilder<ScreenTexture>& t) {
    t.field("texture", &ScreenTexture::texture)
        .field("pixelInset", &ScreenTexture::pixelInset)
        .field("color", &ScreenTexture::color);
}

}  // namespace engine
