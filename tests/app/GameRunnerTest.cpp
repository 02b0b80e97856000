/*
 * Drives a headless game runner through scripts and checks the outcome in three places: the exit
 * status, the state document, and the live components. Status 0 means the script held, 1 that an
 * expect failed, and 2 that a line or the command line could not be carried out. Most tests start
 * the app fixture, whose AppCounter components record the calls and frames they receive. The
 * parameterized suites cover the comparison operators and the run errors one script line at a
 * time.
 */
#include "app/GameRunner.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/gui/GuiSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/CaseName.h"
#include "tests/support/RunnerTest.h"

namespace {

using nlohmann::json;
using testsupport::AppCounter;
using testsupport::fixture;
using testsupport::RunnerTest;

TEST_F(RunnerTest, FramesSecondsAndFrameTime) {
    start();
    // Three default frames make 0.05 s, so each lasts 1/60 s. With dt 0.5, "seconds 1.2" needs
    // three whole frames (0.5, 1.0, 1.5), which gives frame 6 and a real time of 0.05 + 1.5 =
    // 1.55.
    EXPECT_EQ(script("frames 3\nexpect /frame == 3\nexpect /time == 0.05\n"
                     "dt 0.5\nseconds 1.2\nexpect /frame == 6\nexpect /realTime == 1.55\n"),
              0)
        << printed;
    EXPECT_EQ(counter("Base")->updates, 6);
}

TEST_F(RunnerTest, TheFrameLimitEndsTheScript) {
    start([](app::RunOptions& o) { o.frames = 5; });
    // The last expect is false on purpose: the limit is used up after five frames, so the script
    // ends with status 0 before reaching it.
    EXPECT_EQ(script("frames 5\nexpect /frame == 5\nframes 10\nexpect /frame == 99\n"), 0)
        << printed;
    EXPECT_EQ(runner->framesRun(), 5);
}

TEST_F(RunnerTest, StartsInTheNamedScene) {
    start([](app::RunOptions& o) { o.scene = "Other"; });
    EXPECT_EQ(at("/scene"), (json{{"name", "Other"}, {"index", 1}}));
}

TEST_F(RunnerTest, UnknownStartSceneIsACommandLineError) {
    // Builds its own runner because the start is meant to fail, and the error text and status are
    // what the test examines.
    app::RunOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.dataRoot = fixture("app");
    options.scene = "Nowhere";
    app::GameRunner run(options);
    std::string error;
    int status = 0;
    EXPECT_FALSE(run.start(error, status));
    EXPECT_EQ(status, 2);
    EXPECT_NE(error.find("Nowhere"), std::string::npos);
}

TEST_F(RunnerTest, CallReachesTargetsWithArguments) {
    start();
    EXPECT_EQ(script("call AppCounter.Hit\n"              // first active one: Base
                     "call tag:Enemy AppCounter.Add 2\n"  // both twins
                     "call Hidden AppCounter.Greet \"hi there\"\n"
                     "call Base AppCounter.Aim @Hidden\n"
                     "call type:AppCounter AppCounter.Add 10\n"),
              0)
        << printed;
    // Base gets 1 from Hit and 10 from the call by type. Each twin gets 2 by tag and 10 by type,
    // making 12. Hidden gets only the 10, which shows that a type target includes inactive
    // objects.
    EXPECT_EQ(counter("Base")->hits, 11);
    EXPECT_EQ(at("/objects/Twin/components/AppCounter/hits"), 12);
    // Objects that share a path are told apart in the state document by a suffix, so the second
    // Twin is "Twin#2".
    EXPECT_EQ(at("/objects/Twin#2/components/AppCounter/hits"), 12);
    EXPECT_EQ(counter("Hidden")->greeting, "hi there");
    EXPECT_EQ(counter("Hidden")->hits, 10);
    EXPECT_EQ(at("/objects/Base/components/AppCounter/partner"), "Hidden");
}

TEST_F(RunnerTest, MessagesReachInactiveObjectsAndMissingReceiversAreLogged) {
    start();
    // The pause object exists but nothing on it handles Hit. That is logged and the script still
    // ends with 0, unlike a message to an object that does not exist, which ends with 2.
    EXPECT_EQ(script("message Hidden Add 4\nmessage \"UI Root/Camera/Pause\" Hit\n"), 0) << printed;
    EXPECT_EQ(counter("Hidden")->hits, 4);
    EXPECT_TRUE(engine::Log::contains("SendMessage Hit has no receiver!"));
}

TEST_F(RunnerTest, DestroyHappensAtTheEndOfTheFrameAndTagsCountDown) {
    start();
    // The count is still 2 straight after the destroy line and drops to 0 only once a frame has
    // run.
    EXPECT_EQ(script("expect /tags/Enemy == 2\ndestroy tag:Enemy\nexpect /tags/Enemy == 2\n"
                     "frames 1\nexpect /tags/Enemy == 0\nexpect /objects contains \"Base\"\n"),
              0)
        << printed;
    EXPECT_FALSE(at("/objects").contains("Twin"));
}

TEST_F(RunnerTest, StoreWritesTheSettings) {
    start();
    // Names and pointers containing a space have to be quoted to stay one argument.
    EXPECT_EQ(script("store MaxLevel 3\nstore \"Player Name\" \"Ace\"\n"
                     "expect /store/MaxLevel == 3\nexpect \"/store/Player Name\" == \"Ace\"\n"),
              0)
        << printed;
    EXPECT_EQ(runner->store().getInt("MaxLevel"), 3);
}

TEST_F(RunnerTest, AFailedExpectPrintsLinePointerWantedAndActual) {
    start();
    // A failed expect stops the script at once, so "frames 100" never runs and the frame count
    // stays at 2.
    EXPECT_EQ(script("frames 2\nexpect /frame >= 5\nframes 100\n"), 1);
    EXPECT_NE(printed.find("test.script, line 2"), std::string::npos) << printed;
    EXPECT_NE(printed.find("/frame"), std::string::npos) << printed;
    EXPECT_NE(printed.find(">= 5"), std::string::npos) << printed;
    EXPECT_NE(printed.find("actual:  2"), std::string::npos) << printed;
    EXPECT_EQ(runner->framesRun(), 2);
}

// One expect line run on the freshly started fixture, with holds telling whether the comparison
// should come out true.
struct ExpectCase {
    const char* label;
    const char* line;
    bool holds;
};

class ExpectOperators : public RunnerTest, public ::testing::WithParamInterface<ExpectCase> {};

TEST_P(ExpectOperators, CompareTheState) {
    start();
    // A missing pointer or a text compared with a number counts as a failed expect (status 1), not
    // as a script error (status 2).
    EXPECT_EQ(script(GetParam().line), GetParam().holds ? 0 : 1) << GetParam().line << printed;
}

// The operator "contains" adapts to the value: it looks for a substring in text, an element in an
// array, and a key in an object such as /tags.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpectOperators,
    ::testing::Values(
        ExpectCase{"EqualText", "expect /scene/name == \"Field\"", true},
        ExpectCase{"NotEqualText", "expect /scene/name != \"Field\"", false},
        ExpectCase{"LessNumber", "expect /scene/index < 1", true},
        ExpectCase{"GreaterNumber", "expect /scene/index > 0", false},
        ExpectCase{"TextContainsText", "expect /scene/name contains \"iel\"", true},
        ExpectCase{"EqualArray", "expect /objects/Base/position == [0, 10, 0]", true},
        ExpectCase{"EqualEulerAngles", "expect /objects/Base/euler == [0, 90, 0]", true},
        ExpectCase{"ArrayContainsNumber", "expect /objects/Base/position contains 10", true},
        ExpectCase{"TagsContainTag", "expect /tags contains \"Enemy\"", true},
        ExpectCase{"LogLacksLine", "expect /log contains \"no such line\"", false},
        ExpectCase{"MissingObject", "expect /objects/Nobody/active == true", false},
        ExpectCase{"TextLessThanNumber", "expect /scene/name < 3", false}),
    testsupport::CaseLabel());

// A script line that parses but cannot be carried out, and a piece of text its error message must
// contain.
struct RunError {
    const char* label;
    const char* line;
    const char* mention;
};

class ScriptRunErrors : public RunnerTest, public ::testing::WithParamInterface<RunError> {};

TEST_P(ScriptRunErrors, EndTheRunWithStatusTwoNamingTheLine) {
    start();
    EXPECT_EQ(script(std::string("frames 1\n") + GetParam().line + "\n"), 2);
    EXPECT_NE(printed.find("test.script, line 2: "), std::string::npos) << printed;
    EXPECT_NE(printed.find(GetParam().mention), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunErrors,
    ::testing::Values(RunError{"DestroyMissingObject", "destroy Nobody", "no object \"Nobody\""},
                      RunError{"MessageToMissingObject", "message Ghost Hit", "Ghost"},
                      RunError{"CallMissingComponent", "call \"UI Root\" AppCounter.Hit",
                               "\"UI Root\" has no AppCounter"},
                      RunError{"CallWithMissingObjectArgument", "call Base AppCounter.Aim @Ghost",
                               "Ghost"},
                      RunError{"DumpToMissingFolder", "dump /no/such/dir/x.json", "x.json"}),
    testsupport::CaseLabel());

TEST_F(RunnerTest, TheStateDocumentDescribesEveryObject) {
    start();
    // Taken before any frame has run, hence frame 0 and untouched counters.
    json state = runner->state();
    EXPECT_EQ(state["frame"], 0);
    EXPECT_EQ(state["timeScale"], 1);
    for (const char* key : {"time", "realTime", "scene", "store", "tags", "log", "objects"})
        EXPECT_TRUE(state.contains(key)) << key;
    const json& objects = state["objects"];
    for (const char* path :
         {"Base", "Twin", "Twin#2", "Hidden", "UI Root", "UI Root/Camera", "UI Root/Camera/Pause"})
        EXPECT_TRUE(objects.contains(path)) << path;
    EXPECT_EQ(objects["Base"]["tag"], "Player");
    EXPECT_EQ(objects["Twin#2"]["components"]["AppCounter"]["label"], "twin 2");
    const json& hidden = objects["Hidden"];
    EXPECT_EQ(hidden["active"], false);
    // Compares the whole component, so a field added to AppCounter's state must be added here too.
    // An unset object reference appears as null, a set one as the object's name.
    EXPECT_EQ(hidden["components"]["AppCounter"], (json{{"enabled", false},
                                                        {"label", "hidden"},
                                                        {"hits", 0},
                                                        {"greeting", ""},
                                                        {"partner", nullptr}}));
    EXPECT_EQ(objects["Base"]["components"]["AppCounter"]["partner"], "Twin");
}

TEST_F(RunnerTest, FramesSampleTheScriptedInputAndRunThePhysicsAndOverlay) {
    start();
    // Input is set before the frame because the engine takes its sample during frame(). The tilt
    // values are exact in binary, so they can be compared for equality.
    runner->input().setTilt({0.25f, -0.5f, -1});
    runner->input().pressBack();
    ASSERT_TRUE(runner->frame());
    EXPECT_EQ(runner->engine().input().acceleration, engine::Vec3(0.25f, -0.5f, -1));
    EXPECT_TRUE(runner->engine().input().backReleased);
    EXPECT_NE(runner->engine().system<engine::PhysicsWorld>(), nullptr);
    EXPECT_NE(runner->engine().system<engine::GuiSystem>(), nullptr);
}

}  // namespace
