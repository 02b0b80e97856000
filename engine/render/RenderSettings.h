#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// Scene-wide look: fog, ambient light and sky colour. The first active one is used.
class RenderSettings : public Component {
  public:
    /// Fog on.
    bool fog = false;
    /// Fog colour.
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    /// Exponential fog density.
    float fogDensity = 0.01f;
    /// Ambient light colour.
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    /// Sky colour behind everything.
    Color skyColor{0.45f, 0.6f, 0.85f, 1};

    /// The first active and enabled settings of the loaded scenes, or null.
    static RenderSettings* current();

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<RenderSettings>& t);
};

}  // namespace engine
