#include "app/Script.h"

#include <gtest/gtest.h>

#include "tests/app/AppTestSupport.h"

namespace apptest {
namespace {

// The commands are those of a started run.
class ScriptParse : public RunnerTest {
  protected:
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
    ASSERT_EQ(script.lines().size(), 2u);
    const app::ScriptLine& message = script.lines()[0];
    EXPECT_EQ(message.number, 3);
    ASSERT_EQ(message.argumentCount(), 2u);
    EXPECT_EQ(message.argument(0).text, "UI Root/Camera/Pause");
    EXPECT_TRUE(message.argument(0).quoted);
    EXPECT_EQ(message.argument(1).text, "Hit");
    EXPECT_EQ(script.lines()[1].rest(2), "{\"a\": [1, 2]}");
}

struct BadScript {
    const char* text;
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

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScriptParse,
    ::testing::Values(BadScript{"jump 3", "unknown command \"jump\""},
                      BadScript{"frames", "frames N"}, BadScript{"frames 2.5", "frames N"},
                      BadScript{"frames -1", "frames N"}, BadScript{"seconds soon", "seconds S"},
                      BadScript{"dt 0", "dt S"}, BadScript{"expect /frame ~ 3", "operator"},
                      BadScript{"expect /frame == three", "JSON value"},
                      BadScript{"expect frame == 3", "JSON Pointer"},
                      BadScript{"expect /frame ==", "expect POINTER OP VALUE"},
                      BadScript{"message \"Base Hit", "closing"},
                      BadScript{"message Base", "message TARGET NAME"},
                      BadScript{"message Base Add [1]", "no argument"},
                      BadScript{"call Nobody.Hit", "unknown component type \"Nobody\""},
                      BadScript{"call AppCounter.Jump", "no registered method \"Jump\""},
                      BadScript{"call Base Hit", "TYPE.METHOD"},
                      BadScript{"call AppCounter.Add", "an int argument"},
                      BadScript{"call AppCounter.Add \"x\"", "an int argument"},
                      BadScript{"call AppCounter.Hit 3", "no argument"},
                      BadScript{"call AppCounter.Add 99999999999", "range"},
                      BadScript{"store Key [1]", "store KEY VALUE"},
                      BadScript{"store Key", "store KEY VALUE"},
                      BadScript{"destroy", "destroy TARGET"}, BadScript{"dump", "dump FILE"}));

TEST_F(ScriptParse, ReportsEveryBadLine) {
    app::Script script;
    std::string error;
    EXPECT_FALSE(app::Script::parse("jump\nframes 1\nfly\n", "s", script, error));
    EXPECT_NE(error.find("s, line 1: "), std::string::npos) << error;
    EXPECT_NE(error.find("s, line 3: "), std::string::npos) << error;
}

}  // namespace
}  // namespace apptest
