#pragma once

#include <string>

namespace engine {

/// What opens addresses on the device (SDL in a window; nothing headless).
class PlatformBackend {
  public:
    virtual ~PlatformBackend() = default;
    /// Opens a checked web or store address in the browser or store app.
    virtual void openURL(const std::string& address) = 0;
};

}  // namespace engine
