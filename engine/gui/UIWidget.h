#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// Base of the UI widgets: a rectangle in screen pixels (origin bottom-left) laid out on the
/// widget's object: its screen rectangle is rect shifted by the world x and y of the object's
/// position, so a panel moved by its spring moves its widgets. Drawn and hit-tested while
/// active and enabled, in creation order (later ones on top).
class UIWidget : public Component {
  public:
    /// Rectangle in pixels relative to the object's world position (x, y).
    Rect rect{0, 0, 160, 30};
    /// Tint.
    Color color;

    void OnEnable() override;
    void OnDisable() override;

    /// The rectangle on screen in pixels, origin bottom-left.
    Rect screenRect() const;
    /// The rectangle in overlay pixels, origin top-left.
    Rect overlayRect() const;
    /// Records this widget's drawing (called by the overlay service).
    virtual void draw() const = 0;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<UIWidget>& t);
};

}  // namespace engine
