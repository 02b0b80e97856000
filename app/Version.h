#pragma once

namespace app {

/// The game's version ("0.2.0"), as the build's project version gives it.
const char* gameVersion();

}  // namespace app
