#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/PlatformBackend.h"

namespace engine {

/// The platform service: opens web and store addresses (only http, https and market ones; an
/// empty or other one is logged and ignored), keeps the busy-indicator state and draws it as a
/// spinner in the overlay.
class PlatformSystem : public EngineSystem {
  public:
    /// Takes the backend (null: addresses are only recorded).
    explicit PlatformSystem(std::unique_ptr<PlatformBackend> backend = nullptr);

    /// Draws the spinner while the busy indicator is shown.
    void guiEnd() override;
    /// The busy indicator stands for a scene load: it ends once the next scene is there.
    void sceneCleared() override { indicatorShown_ = false; }

    /// The current engine's platform service, or null when none is installed.
    static PlatformSystem* current();

    /// Opens an address; false (logged) when it is not opened.
    bool openURL(const std::string& address);
    /// Every address opened so far, in order.
    const std::vector<std::string>& openedURLs() const { return opened_; }
    /// Shows or hides the busy indicator.
    void setActivityIndicator(bool shown) { indicatorShown_ = shown; }
    /// True while the busy indicator is shown.
    bool activityIndicatorShown() const { return indicatorShown_; }
    /// True when an address has an allowed scheme (http, https, market).
    static bool allowedAddress(const std::string& address);

  private:
    std::unique_ptr<PlatformBackend> backend_;
    std::vector<std::string> opened_;
    bool indicatorShown_ = false;
};

}  // namespace engine
