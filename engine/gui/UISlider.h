#pragma once

#include "engine/core/Assets.h"
#include "engine/gui/UIWidget.h"

namespace engine {

/// A horizontal slider showing a value in a range; the fill follows the value.
class UISlider : public UIWidget {
  public:
    /// The value shown (drawn clamped to the range).
    float value = 0;
    /// Lower end of the range.
    float minValue = 0;
    /// Upper end of the range.
    float maxValue = 1;
    /// Background picture (empty: a box).
    Texture background;
    /// Fill picture (empty: a box in the tint).
    Texture fill;

    /// Sets the value clamped to the range.
    void setValue(float newValue);
    /// Position of the value in the range, 0..1.
    float normalizedValue() const;
    void draw(GuiSystem& gui, const CanvasLayout& layout) const override;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<UISlider>& t);
};

}  // namespace engine
