/*
 * Checks how script text is parsed into numbered lines with arguments, and how bad lines are
 * reported. Both fixtures start a run first, then hand parse a literal script. The good case
 * inspects the resulting lines; the bad ones look only at the returned false and at fragments of
 * the error text.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include "tests/support/CaseName.h"
#include "tests/support/RunnerTest.h"

namespace {

using testsupport::AppCounter;
using testsupport::RunnerTest;

// The commands are those of a started run.
class ScriptParse : public RunnerTest {
  protected:
    // BadScriptParse inherits this, so its cases also parse against a started run.
    void SetUp() override { start(); }
};

TEST_F(ScriptParse, SplitsWordsQuotesAndComments) {
    app::Script script;
    std::string error;
    ASSERT_TRUE(
        app::Script::parse("# a comment\n\n  message \"UI Root/Camera/Pause\" Hit  # why\n"
                           "expect /objects/Base/components == {\"a\": [1, 2]}\n",
                           "s", script, error))
        << error;
    // Stops here on a wrong size, because the indexing below would run past the end.
    ASSERT_EQ(script.lines().size(), 2u);
    const app::ScriptLine& message = script.lines()[0];
    // Numbers count source lines from 1, including the comment and the blank line, so the first
    // command is number 3.
    EXPECT_EQ(message.number, 3);
    // The quoted path keeps its space and stays one argument, and the trailing "# why" is dropped.
    ASSERT_EQ(message.argumentCount(), 2u);
    EXPECT_EQ(message.argument(0).text, "UI Root/Camera/Pause");
    EXPECT_TRUE(message.argument(0).quoted);
    EXPECT_EQ(message.argument(1).text, "Hit");
    // Arguments 0 and 1 are the pointer and the operator; the rest from 2 is the JSON with its
    // inner quotes and spaces intact.
    EXPECT_EQ(script.lines()[1].rest(2), "{\"a\": [1, 2]}");
}

struct BadScript {
    const char* label;
    const char* text;
    // A fragment the error must contain, not the whole message.
    const char* mention;
};

class BadScriptParse : public ScriptParse, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadScriptParse, NamesTheLine) {
    app::Script script;
    std::string error;
    const std::string text = std::string("frames 1\n# fine\n") + GetParam().text + "\nframes 2\n";
    EXPECT_FALSE(app::Script::parse(text, "my.script", script, error));
    EXPECT_NE(error.find("my.script, line 3: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().mention), std::string::npos) << error;
    EXPECT_EQ(error.find("line 1"), std::string::npos) << error;
    EXPECT_EQ(error.find("line 4"), std::string::npos) << error;
}

// 99999999999 is a well-formed number but exceeds the 2147483647 of a 32-bit int, so it must fail
// on range and not on type.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScriptParse,
    ::testing::Values(
        BadScript{"UnknownCommand", "jump 3", "unknown command \"jump\""},
        BadScript{"FramesWithoutCount", "frames", "frames N"},
        BadScript{"FramesFractional", "frames 2.5", "frames N"},
        BadScript{"FramesNegative", "frames -1", "frames N"},
        BadScript{"SecondsWord", "seconds soon", "seconds S"}, BadScript{"DtZero", "dt 0", "dt S"},
        BadScript{"ExpectUnknownOperator", "expect /frame ~ 3", "operator"},
        BadScript{"ExpectValueNotJson", "expect /frame == three", "JSON value"},
        BadScript{"ExpectBadPointer", "expect frame == 3", "JSON Pointer"},
        BadScript{"ExpectWithoutValue", "expect /frame ==", "expect POINTER OP VALUE"},
        BadScript{"MessageUnclosedQuote", "message \"Base Hit", "closing"},
        BadScript{"MessageWithoutName", "message Base", "message TARGET NAME"},
        BadScript{"MessageWithArgument", "message Base Add [1]", "no argument"},
        BadScript{"CallUnknownType", "call Nobody.Hit", "unknown component type \"Nobody\""},
        BadScript{"CallUnknownMethod", "call AppCounter.Jump", "no registered method \"Jump\""},
        BadScript{"CallWithoutTypeDotMethod", "call Base Hit", "TYPE.METHOD"},
        BadScript{"CallMissingArgument", "call AppCounter.Add", "an int argument"},
        BadScript{"CallTextForInt", "call AppCounter.Add \"x\"", "an int argument"},
        BadScript{"CallArgumentToNoArgumentMethod", "call AppCounter.Hit 3", "no argument"},
        BadScript{"CallIntOutOfRange", "call AppCounter.Add 99999999999", "range"},
        BadScript{"StoreArrayValue", "store Key [1]", "store KEY VALUE"},
        BadScript{"StoreWithoutValue", "store Key", "store KEY VALUE"},
        BadScript{"DestroyWithoutTarget", "destroy", "destroy TARGET"},
        BadScript{"DumpWithoutFile", "dump", "dump FILE"}),
    testsupport::CaseLabel());

TEST_F(ScriptParse, ReportsEveryBadLine) {
    app::Script script;
    std::string error;
    EXPECT_FALSE(app::Script::parse("jump\nframes 1\nfly\n", "s", script, error));
    EXPECT_NE(error.find("s, line 1: "), std::string::npos) << error;
    EXPECT_NE(error.find("s, line 3: "), std::string::npos) << error;
}

}  // namespace
