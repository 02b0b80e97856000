#pragma once

namespace app {
class GameRunner;
}

namespace web {

/// Lets the page read the run's state document (Module.rotorfallState() in web/pre.js), for the
/// browser tests and for a look from the browser's console.
void exposeState(const app::GameRunner& runner);

}  // namespace web
