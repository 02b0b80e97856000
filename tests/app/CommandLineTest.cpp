/*
 * Feeds argument lists to the command line parser in-process and checks the options, the texts and
 * the status that come back. The parse helper gathers all of these in one value, with string
 * streams in place of the standard ones. An empty status means the program should go on and run; a
 * set one is the exit status to end with: 0 after help or version, 2 after a bad line. The bad
 * lines form a table run through one parameterised test.
 */
#include "app/CommandLine.h"
#include "app/Version.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

struct Parsed {
    std::optional<int> status;
    app::RunOptions options;
    std::string out;
    std::string err;
};

Parsed parse(std::vector<const char*> args) {
    // The parser is given a full argv, so the program's name goes first. The list was passed by
    // value, so the caller's copy stays as it was.
    args.insert(args.begin(), "rotorfall");
    Parsed p;
    std::ostringstream out;
    std::ostringstream err;
    p.status =
        app::parseCommandLine(static_cast<int>(args.size()), args.data(), p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(CommandLine, ReadsEveryOption) {
    Parsed p =
        parse({"--headless", "--scene",     "Sea 1",        "--size",   "800x600", "--data-dir",
               "/tmp/d",     "--data-root", RF_FIXTURE_DIR, "--seed",   "42",      "--dt",
               "0.02",       "--frames",    "30",           "--script", "-",       "--dump",
               "out.json",   "--ads",       "scripted",     "--record", "rec.txt", "--screenshot",
               "shot.png",   "--verbose"});
    // Stops here on a rejected line, since the options below would then say nothing useful.
    ASSERT_FALSE(p.status) << p.err;
    const app::RunOptions& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "Sea 1");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.dataRoot, RF_FIXTURE_DIR);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_FLOAT_EQ(o.dt, 0.02f);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.dump, "out.json");
    EXPECT_EQ(o.ads, "scripted");
    EXPECT_EQ(o.record, "rec.txt");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_TRUE(o.verbose);
    // The one switch left out of the line above, so it has to keep its default.
    EXPECT_FALSE(o.checkData);
}

TEST(CommandLine, DefaultsFollowTheInterface) {
    Parsed p = parse({});
    ASSERT_FALSE(p.status);
    EXPECT_FALSE(p.options.headless);
    EXPECT_EQ(p.options.width, 1280);
    EXPECT_EQ(p.options.height, 720);
    // Compares within a few units in the last place, as 1/60 has no exact float value.
    EXPECT_FLOAT_EQ(p.options.dt, 1.0f / 60.0f);
    EXPECT_FALSE(p.options.frames);
    EXPECT_FALSE(p.options.seed);
    EXPECT_EQ(p.options.ads, "simulated");
    EXPECT_EQ(p.options.dataRoot, app::defaultDataRoot());
}

TEST(CommandLine, HelpEndsWithStatusZero) {
    Parsed p = parse({"--help"});
    // An empty optional never equals 0, so this also fails if the parser asks to go on with a run.
    EXPECT_EQ(p.status, 0);
    EXPECT_NE(p.out.find("--check-data"), std::string::npos);
}

TEST(CommandLine, VersionPrintsTheGameVersionAndEndsWithStatusZero) {
    Parsed p = parse({"--version"});
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out, std::string("rotorfall ") + app::gameVersion() + "\n");
    // Position 0 means the help text opens with the name and version, not merely that it contains
    // them.
    EXPECT_EQ(parse({"--help"}).out.find(std::string("Rotorfall ") + app::gameVersion()), 0u);
}

// One rejected line: the arguments without the program's name, and the text that the error output
// has to contain so that the user can see which argument was wrong.
struct BadLine {
    const char* label;
    std::vector<const char*> args;
    const char* mention;
};

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

// GetParam() is constant, so parse receives a copy of the arguments and the shared table stays
// unchanged.
TEST_P(BadCommandLine, IsNamedAndEndsWithStatusTwo) {
    Parsed p = parse(GetParam().args);
    EXPECT_EQ(p.status, 2);
    EXPECT_NE(p.err.find(GetParam().mention), std::string::npos) << p.err;
}

// Several cases begin like valid input and fail only if the whole value is checked: "12x7x" starts
// with the size 12x7, and "1e3" starts with the digit 1. "0x5" is a width of 0 and a height of 5.
// The --scene case ends the line where its value should follow, while --script gets a value that
// is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    ::testing::Values(BadLine{"SizeWithoutHeight", {"--size", "1280"}, "--size"},
                      BadLine{"SizeZeroWide", {"--size", "0x5"}, "--size"},
                      BadLine{"SizeTrailingX", {"--size", "12x7x"}, "--size"},
                      BadLine{"DtZero", {"--dt", "0"}, "--dt"},
                      BadLine{"DtWord", {"--dt", "fast"}, "--dt"},
                      BadLine{"FramesNegative", {"--frames", "-1"}, "--frames"},
                      BadLine{"SeedNegative", {"--seed", "-3"}, "--seed"},
                      BadLine{"SeedExponent", {"--seed", "1e3"}, "--seed"},
                      BadLine{"AdsUnknownKind", {"--ads", "live"}, "--ads"},
                      BadLine{"UnknownOption", {"--bogus"}, "--bogus"},
                      BadLine{"DataRootMissing", {"--data-root", "/no/such/dir"}, "--data-root"},
                      BadLine{"SceneWithoutName", {"--scene"}, "--scene"},
                      BadLine{"StrayArgument", {"stray"}, "stray"},
                      BadLine{"ScriptEmptyName", {"--script", ""}, "--script"}),
    testsupport::CaseLabel());

}  // namespace
