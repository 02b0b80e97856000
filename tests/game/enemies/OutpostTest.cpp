// The outpost fixture (a truck on its road, a soldier, a boat, a helicopter) driven by its
// automation script through the real executable: destruction, kill count and mission clear.
#include <gtest/gtest.h>

#include "tests/support/FixtureRun.h"

namespace {

#ifdef RF_BINARY
TEST(Outpost, UnitsAreDestroyedCountedAndTheMissionClears) {
    testsupport::FixtureRunResult run = testsupport::runFixtureScript("enemies", "outpost.script");
    EXPECT_EQ(run.status, 0) << run.output;
}
#endif

}  // namespace
