#include "web/src/PageState.h"

#include <emscripten.h>

#include <string>

#include "app/GameRunner.h"

namespace {

const app::GameRunner* pageRunner = nullptr;
std::string pageStateText;

}  // namespace

namespace web {

void exposeState(const app::GameRunner& runner) {
    pageRunner = &runner;
}

}  // namespace web

/// The state document as JSON text ("null" before the first frame); valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rotorfall_state() {
    pageStateText = pageRunner && pageRunner->framesRun() > 0 ? pageRunner->state().dump() : "null";
    return pageStateText.c_str();
}
