#pragma once

#include <string>

namespace engine {

/// The device for game code: addresses, quitting, the busy indicator.
class Platform {
  public:
    /// Opens a web or store address (only http, https and market; others are logged and
    /// ignored); false when not opened.
    static bool OpenURL(const std::string& address);
    /// Ends the run after this frame.
    static void Quit();
    /// Shows the platform's busy indicator.
    static void StartActivityIndicator();
    /// Hides it.
    static void StopActivityIndicator();
    /// True while the busy indicator is shown.
    static bool activityIndicatorShown();
};

}  // namespace engine
