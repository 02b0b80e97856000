#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Fits the legacy screen textures and texts below it, laid out for 2560 x 1440, to the screen
/// once at start.
class GuiScale : public engine::Component {
  public:
    /// Width of the screen the layout was made for.
    static constexpr float kReferenceWidth = 2560;
    /// Height of the screen the layout was made for.
    static constexpr float kReferenceHeight = 1440;

    void Start() override;

    /// The last font size computed.
    int fontSize() const { return fsize; }

    /// Registers the type for scene data.
    static void Reflect(engine::TypeBuilder<GuiScale>& t);

  private:
    int fsize = 0;
};

}  // namespace game
