#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/gui/TextMetrics.h"
#include "engine/gui/UIBinding.h"
#include "engine/gui/UIWidget.h"

namespace engine {

/// A button: a pointer press over it (topmost button only) runs its onClick bindings once;
/// the pointer entering and leaving it runs onPointerEnter and onPointerExit.
class UIButton : public UIWidget {
  public:
    /// Caption.
    std::string text;
    /// Caption size in pixels.
    int fontSize = 14;
    /// Picture (empty: a box).
    Texture image;
    /// False: shown but not pressable.
    bool interactable = true;
    /// Handlers of a press.
    std::vector<UIBinding> onClick;
    /// Handlers of the pointer entering the button.
    std::vector<UIBinding> onPointerEnter;
    /// Handlers of the pointer leaving the button.
    std::vector<UIBinding> onPointerExit;

    /// Presses the button as a player would: runs onClick once; refused (false) when the button
    /// is hidden, inactive, disabled or not interactable.
    bool Press();
    /// True when a press would be taken.
    bool pressable() const;
    void draw(GuiSystem& gui, const CanvasLayout& layout) const override;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<UIButton>& t);

  private:
    mutable FittedFontSize captionFit_;
};

}  // namespace engine
