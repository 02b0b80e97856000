/*
 * Fills the process-wide type registry with the names of the render components and of the enums
 * for primitive shapes, terrain ground and light kind. Nothing is registered until
 * registerRenderStateTypes is called, so that has to come before any lookup of these names.
 */
#include "engine/render/registerRenderState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Spin.h"

namespace engine {

void registerRenderStateTypes() {
    TypeRegistry& r = TypeRegistry::global();
    // The numbers are literals, not enumerators, so a change to the C++ enum does not carry over
    // and both must be edited together.
    r.addEnum<PrimitiveType>("PrimitiveType", {{"None", 0},
                                               {"Box", 1},
                                               {"Sphere", 2},
                                               {"Cylinder", 3},
                                               {"Cone", 4},
                                               {"Plane", 5},
                                               {"Heightfield", 6}});
    r.addEnum<TerrainGround>("TerrainGround", {{"Sand", 0}, {"Grass", 1}, {"Snow", 2}});
    r.addEnum<LightType>("LightType", {{"Directional", 0}, {"Point", 1}, {"Spot", 2}});
    r.add<Camera>("Camera");
    r.add<MeshRenderer>("MeshRenderer");
    r.add<ParticleSystem>("ParticleSystem");
    r.add<Animation>("Animation");
    r.add<Light>("Light");
    r.add<RenderSettings>("RenderSettings");
    r.add<Spin>("Spin");
}

}  // namespace engine
