#pragma once

#include <string>

namespace app {

/// The manual page (roff) from its template: "@OPTIONS@" becomes the options of the command
/// line, each as a tagged paragraph, and "@VERSION@" the game's version.
std::string manualPage(const std::string& pageTemplate);
/// Text as roff prints it literally: backslashes and hyphens escaped, a leading dot or quote
/// kept from reading as a request.
std::string roffEscaped(const std::string& text);

}  // namespace app
