#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/CanvasLayout.h"

namespace engine {

/// The reference canvas of a scene's UI widgets: while one is active, widgets are laid out on
/// a referenceWidth x referenceHeight canvas and brought to the screen by their anchors, their
/// text sizes scaled alike (CanvasLayout). Without one, widget rectangles are screen pixels.
/// The one enabled last counts.
class UICanvas : public Component {
  public:
    /// Width of the canvas the widgets are laid out on.
    float referenceWidth = 1280;
    /// Height of that canvas.
    float referenceHeight = 720;

    void OnEnable() override;
    void OnDisable() override;

    /// The canvas fitted to a screen size.
    CanvasLayout layoutFor(Vec2 screen) const;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<UICanvas>& t);
};

}  // namespace engine
