#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// Which picture covers a terrain's flat ground (rock takes the high ground, snow the peaks).
enum class TerrainGround { Sand, Grass, Snow };

/// Scene-wide look: fog, ambient light, sky colour and the terrain's layers. The first active
/// one is used. The sky fades from skyColor overhead to the fog colour at the horizon (to a
/// pale skyColor without fog), so distant ground melts into it.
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
    /// Sky colour overhead.
    Color skyColor{0.45f, 0.6f, 0.85f, 1};
    /// The picture of a terrain's flat ground (tinted by its material colour).
    TerrainGround terrainGround = TerrainGround::Sand;
    /// Height above which a terrain turns to snow, as a share of its highest point (above 1:
    /// none).
    float snowLine = 2;

    /// The first active and enabled settings of the loaded scenes, or null.
    static RenderSettings* current();

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<RenderSettings>& t);
};

}  // namespace engine
