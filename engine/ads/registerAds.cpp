/*
 * Gives an engine one ad service of the requested kind; when the engine already has one, the call
 * changes nothing, whatever kind is asked for.
 */
#include "engine/ads/registerAds.h"

#include <memory>

#include "engine/ads/ScriptedAdService.h"
#include "engine/ads/SimulatedAdService.h"
#include "engine/core/Engine.h"

namespace engine {

void installAds(Engine& engine, AdServiceKind kind) {
    if (engine.system<AdService>())
        return;
    if (kind == AdServiceKind::Scripted)
        engine.addSystem(std::make_unique<ScriptedAdService>());
    else
        engine.addSystem(std::make_unique<SimulatedAdService>());
}

}  // namespace engine
