#pragma once

namespace app {

/// Adds the tilt and zone script commands (the device tilt and the five touch zones, through
/// the runner's scripted input).
void addFlightCommands();
/// Adds the state document's engine section (the run state) and game section (health and the
/// live ammunition counters).
void addGameStateSections();

}  // namespace app
