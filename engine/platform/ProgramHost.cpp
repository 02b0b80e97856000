#include "engine/platform/ProgramHost.h"

namespace engine {

void ProgramHost::runStarted(std::function<std::string()>) {}

void ProgramHost::storeWritten() {}

int ProgramHost::runEnded(int status) {
    return status;
}

RenderQuality ProgramHost::defaultRenderQuality() const {
    return RenderQuality::Medium;
}

ProgramHost& ProgramHost::current() {
    static ProgramHost desktop;
    ProgramHost* host = installed();
    return host ? *host : desktop;
}

void ProgramHost::install(ProgramHost& host) {
    installed() = &host;
}

// A function's own static, so a host installed by another file's static constructor finds it
// ready whatever the order the files start in.
ProgramHost*& ProgramHost::installed() {
    static ProgramHost* host = nullptr;
    return host;
}

}  // namespace engine
