// The weapons range fixture driven by its automation script through the real executable.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/TempDir.h"

namespace {

#ifdef RF_BINARY
// The script judges itself: this test only asks that the process exits with status 0.
TEST(WeaponsRange, ScriptDrivesTurretsGunshipAndTargets) {
    testsupport::TempDir store;
    const std::string root = std::string(RF_FIXTURE_DIR) + "/weapons";
    // Single quotes keep each path one shell word, and 2>&1 puts error messages into the output
    // shown on failure.
    const std::string command = std::string("'") + RF_BINARY + "' --headless --data-dir '" +
                                store.path() + "' --data-root '" + root + "' --script '" + root +
                                "/range.script' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    // pclose waits for the process to end and returns a wait status, which WIFEXITED must accept
    // before WEXITSTATUS means anything.
    const int raw = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << output;
}
#endif

}  // namespace
