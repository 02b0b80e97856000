#pragma once

namespace app {

/// Adds the script commands that act as a player on the screen: click, pointer and key.
void addUiCommands();

}  // namespace app
