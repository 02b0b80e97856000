#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/CanvasLayout.h"
#include "engine/gui/DrawCommand.h"

namespace engine {

class GuiSystem;

/// Base of the UI widgets: a rectangle (origin bottom-left) laid out on the widget's object:
/// rect shifted by the world x and y of the object's position, so a panel moved by its spring
/// moves its widgets. With a UICanvas in the scene that rectangle is in canvas pixels and comes
/// to the screen pinned to the anchors (CanvasLayout); without one it is screen pixels. Drawn
/// and hit-tested while active and enabled, in creation order (later ones on top).
class UIWidget : public Component {
  public:
    /// Rectangle in pixels relative to the object's world position (x, y).
    Rect rect{0, 0, 160, 30};
    /// Screen points the lower-left and upper-right corners keep their distance to, in
    /// fractions of the screen (0, 0 lower-left; 1, 1 upper-right); the centre by default.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// Tint.
    Color color;
    /// Corner radius of a box or picture, in layout pixels (0: square).
    float cornerRadius = 0;
    /// Edge line of a box or picture (alpha 0: none on pictures, a faint dark one on boxes).
    Color outline{0, 0, 0, 0};

    void OnEnable() override;
    void OnDisable() override;

    /// The rectangle on screen in pixels, origin bottom-left: in the overlay service's layout,
    /// or in a given one.
    Rect screenRect() const;
    Rect screenRect(const CanvasLayout& layout) const;
    /// The rectangle in overlay pixels, origin top-left.
    Rect overlayRect(const CanvasLayout& layout) const;
    /// The corners and edge on screen.
    BoxStyle screenBoxStyle(const CanvasLayout& layout) const;
    /// Records this widget's drawing in the frame's layout (called by the overlay service).
    virtual void draw(GuiSystem& gui, const CanvasLayout& layout) const = 0;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<UIWidget>& t);
};

}  // namespace engine
