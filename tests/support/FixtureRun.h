#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/TempDir.h"

namespace testsupport {

/// What a run of the executable gave: its exit status (-1 when it did not exit) and its output.
struct FixtureRunResult {
    int status = -1;
    std::string output;
};

#ifdef RF_BINARY
/// Runs the executable headless on the scenes of tests/fixtures/AREA with the script
/// AREA/SCRIPT and a fresh settings store; standard error is kept with the output.
inline FixtureRunResult runFixtureScript(const std::string& area, const std::string& script) {
    TempDir store;
    const std::string root = std::string(RF_FIXTURE_DIR) + "/" + area;
    const std::string command = std::string("'") + RF_BINARY + "' --headless --data-dir '" +
                                store.path() + "' --data-root '" + root + "' --script '" + root +
                                "/" + script + "' 2>&1";
    FixtureRunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, n);
    const int raw = pclose(pipe);
    if (WIFEXITED(raw))
        result.status = WEXITSTATUS(raw);
    return result;
}
#endif

}  // namespace testsupport
