#include <emscripten.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/platform/ProgramHost.h"

namespace {

/// The browser page around the program (web/pre.js): it reads the run's state document
/// (Module.rotorfallState()), keeps the settings store in IndexedDB, and hears the exit status.
/// Its graphics start at Low: a page's WebGL is often a phone's or a software one.
class PageHost : public engine::ProgramHost {
  public:
    PageHost() { install(*this); }

    void runStarted(std::function<std::string()> state) override { state_ = std::move(state); }

    // A page's files live in memory: every change goes on to the browser's storage.
    void storeWritten() override { EM_ASM(Module.rotorfallSyncStore()); }

    // The run's frames yielded to the browser, so returning from main would reach no caller
    // that ends the program: exit ends it, and the page reports the status.
    int runEnded(int status) override {
        state_ = nullptr;
        std::exit(status);
    }

    engine::RenderQuality defaultRenderQuality() const override {
        return engine::RenderQuality::Low;
    }

    /// The state document as JSON text ("null" outside a run); valid until the next call.
    const char* stateText() {
        text_ = state_ ? state_() : "null";
        return text_.c_str();
    }

  private:
    std::function<std::string()> state_;
    std::string text_;
};

PageHost pageHost;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* rotorfall_state() {
    return pageHost.stateText();
}
