/*
 * Finds the scene's look by walking the world's objects in order on each call. Nothing is cached,
 * so a change of settings shows at the next call.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine {

RenderSettings* RenderSettings::current() {
    for (const auto& object : Engine::current().world().objects()) {
        if (!object->activeInHierarchy() || object->destroyed())
            continue;
        auto* settings = object->GetComponent<RenderSettings>();
        // A disabled component does not end the search: a later object's enabled one can still be
        // chosen.
        if (settings && settings->enabled())
            return settings;
    }
    return nullptr;
}

void RenderSettings::Reflect(TypeBuilder<RenderSettings>& t) {
    t.field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fogDensity", &RenderSettings::fogDensity)
        .field("ambientLight", &RenderSettings::ambientLight)
        .field("skyColor", &RenderSettings::skyColor)
        .field("terrainGround", &RenderSettings::terrainGround)
        .field("snowLine", &RenderSettings::snowLine);
}

}  // namespace engine
