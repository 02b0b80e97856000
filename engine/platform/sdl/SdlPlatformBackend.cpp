/*
 * Passes the address to SDL and logs a failure, since the interface has no return value to report
 * it.
 */
#include "engine/platform/sdl/SdlPlatformBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void SdlPlatformBackend::openURL(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::error("Cannot open " + address + ": " + SDL_GetError());
}

}  // namespace engine
