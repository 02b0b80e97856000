/*
 * Gives the engine a PlatformSystem unless it already has one; in that case the backend passed in
 * is destroyed on return.
 */
#include "engine/platform/registerPlatform.h"

#include "engine/core/Engine.h"
#include "engine/platform/PlatformSystem.h"

namespace engine {

void installPlatform(Engine& engine, std::unique_ptr<PlatformBackend> backend) {
    if (!engine.system<PlatformSystem>())
        engine.addSystem(std::make_unique<PlatformSystem>(std::move(backend)));
}

}  // namespace engine
