#pragma once

#include "engine/platform/PlatformBackend.h"

namespace engine {

/// Opens addresses in the desktop's browser or a phone's store app through SDL.
class SdlPlatformBackend : public PlatformBackend {
  public:
    /// Hands a checked address to the system; a failure is logged.
    void openURL(const std::string& address) override;
};

}  // namespace engine
