#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class GuiSystem;

/// Legacy screen picture, drawn every frame while active and enabled: a picture in a pixel
/// rectangle with the origin bottom-left. The tint follows the legacy convention: 0.5 grey is
/// the picture unchanged, so the drawn colour is twice the tint (capped at 1); alpha 0 hides.
class ScreenTexture : public Component {
  public:
    /// The picture.
    Texture texture;
    /// Pixel rectangle (x, y, width, height), origin bottom-left.
    Rect pixelInset{0, 0, 64, 64};
    /// Tint; 0.5 grey draws the picture as it is.
    Color color{0.5f, 0.5f, 0.5f, 0.5f};

    void OnEnable() override;
    void OnDisable() override;

    /// The rectangle in overlay pixels (origin top-left).
    Rect overlayRect() const;
    /// True when a screen point (pixels, origin bottom-left) lies in the rectangle.
    bool HitTest(Vec2 screenPoint) const;
    /// Records the drawing (called by the overlay service).
    void draw(GuiSystem& gui) const;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<ScreenTexture>& t);
};

}  // namespace engine
