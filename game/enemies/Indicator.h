#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Keeps the screen centre as the aiming focus the weapon launchers aim through.
class Indicator : public engine::Component {
  public:
    /// The aiming focus in screen pixels.
    engine::Vec2 focus{0, 0};
    /// Crosshair picture (not drawn).
    engine::Texture Crosshair;

    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<Indicator>& t);

  private:
    // Kept from the crosshair layout; nothing reads them.
    float cxx = 0;
    float cyy = 0;
};

}  // namespace game
