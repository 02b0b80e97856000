/*
 * Starts the real executable with small fixture data and judges it from outside, by exit status,
 * standard output, standard error and dumped state. Status 0 stands for a good run, 1 for bad data
 * or a failed expect, and 2 for a command line or script that cannot be used. Scripts come from a
 * temporary file or standard input, and the state dump is parsed as JSON to see what the frames
 * did.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/BinaryRunTest.h"
#include "tests/support/RunnerTest.h"

namespace {

using testsupport::BinaryRunTest;
using testsupport::fixture;

// Runs the real executable through the shell.
using EndToEnd = BinaryRunTest;

TEST_F(EndToEnd, CheckDataPassesOnTheGameDataAndFailsOnBadData) {
    Result good = run("--check-data");
    EXPECT_EQ(good.status, 0) << good.err;

    Result bad = run("--check-data --data-root '" + fixture("bad") + "'");
    EXPECT_EQ(bad.status, 1);
    // This and the next two checks look for separate defects in one run's output, so the check has
    // to carry on after the first error it meets.
    EXPECT_NE(bad.err.find("broken.json: object \"Base/Turret\", component \"NoSuchComponent\""),
              std::string::npos)
        << bad.err;
    EXPECT_NE(bad.err.find("unknown template \"Missing\""), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("Syntax.json:2:15:"), std::string::npos) << bad.err;
}

TEST_F(EndToEnd, ABadCommandLineEndsWithStatusTwo) {
    Result r = run("--headless --size huge");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--size"), std::string::npos) << r.err;
    // The line is well formed here; only the scene list can show that the name is unknown, yet the
    // status is the same 2.
    Result scene = run("--headless --scene Nowhere --data-root '" + fixture("plain") + "'");
    EXPECT_EQ(scene.status, 2);
    EXPECT_NE(scene.err.find("Nowhere"), std::string::npos) << scene.err;
}

TEST_F(EndToEnd, ABadScriptEndsWithStatusTwoBeforeAnyFrame) {
    Result r = run("--headless --dump - --data-root '" + fixture("plain") + "' --script '" +
                   writeScript("frames 2\n\nfrmes 3\n") + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 3: unknown command \"frmes\""), std::string::npos) << r.err;
    // A finished run would have written its dump here, so the valid first command must not lead to
    // one.
    EXPECT_EQ(r.out, "");
}

TEST_F(EndToEnd, AFailedExpectEndsWithStatusOne) {
    // The fixture scene has two objects tagged Enemy, so expecting 3 fails and the report gives
    // the actual 2.
    Result r = run("--headless --data-root '" + fixture("plain") + "' --script '" +
                   writeScript("frames 2\nexpect /tags/Enemy == 3\n") + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 2: expect failed"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("actual:  2"), std::string::npos) << r.err;
}

// The second argument of run is the text for standard input, which "--script -" reads.
TEST_F(EndToEnd, ScriptFromStandardInputAndDumpToStandardOutput) {
    Result r = run("--headless --seed 7 --dt 0.1 --data-root '" + fixture("plain") +
                       "' --scene 'Second Scene' --dump - --script -",
                   "store FirstRun 1\nframes 4\ndestroy Lonely\nframes 1\n");
    // Has to hold before the parse below, which throws on output that is not JSON.
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json state = nlohmann::json::parse(r.out);
    EXPECT_EQ(state["frame"], 5);
    // 4 + 1 frames of 0.1 make 0.5; the tolerance allows for rounding in the summed steps.
    EXPECT_NEAR(state["time"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(state["scene"], (nlohmann::json{{"name", "Second Scene"}, {"index", 1}}));
    EXPECT_EQ(state["store"]["FirstRun"], 1);
    // Empty once Lonely is destroyed and one more frame has run.
    EXPECT_TRUE(state["objects"].empty());
}

TEST_F(EndToEnd, FramesAloneRunAndDumpToAFile) {
    const std::string dump = dir / "state.json";
    Result r =
        run("--headless --frames 3 --data-root '" + fixture("plain") + "' --dump '" + dump + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(dump);
    nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["frame"], 3);
    // The key is the path from parent to child. JSON numbers compare by value, so 5 also matches a
    // dumped 5.0.
    EXPECT_EQ(state["objects"]["Crate B/Lid"]["position"], (nlohmann::json{5, 1, 0}));
    EXPECT_EQ(state["tags"]["Enemy"], 2);
}

TEST_F(EndToEnd, AWindowedRunSaysOnceThatItRunsHeadless) {
    Result r = run("--frames 1 --data-root '" + fixture("plain") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("running headless"), std::string::npos) << r.err;
    // First and last match coincide only for a single message. They would also be equal with no
    // match at all, which the check above rules out.
    EXPECT_EQ(r.err.find("running headless"), r.err.rfind("running headless"));
}

}  // namespace
