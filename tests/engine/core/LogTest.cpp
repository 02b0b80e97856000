/*
 * Table-driven test of how the log folds repeated lines, in what it prints to standard error and
 * in what it keeps. Each case supplies the lines to write and both expected results, and the
 * fixture resets the log's shared static state before and after. The test captures standard error,
 * writes the lines, reads the kept ones and then clears, since a count still pending at the end
 * comes out with the clear.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

// One log line to write: 'E' error, 'D' debug.
struct Line {
    char level;
    const char* text;
};

struct FoldCase {
    const char* name;
    bool verbose;
    std::vector<Line> lines;
    const char* printed;            // standard error after the lines and a final clear
    std::vector<std::string> kept;  // Log::lastLines before the clear
};

void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

class LogFolding : public ::testing::TestWithParam<FoldCase> {
  protected:
    // Printing goes off before the clear, so a count left pending by earlier lines isn't written
    // to the console.
    LogFolding() {
        Log::setPrinting(false);
        Log::clear();
    }
    ~LogFolding() override {
        Log::setVerbose(false);
        Log::setPrinting(true);
    }
};

TEST_P(LogFolding, RepeatsPrintOnceWithTheirCount) {
    const FoldCase& c = GetParam();
    Log::setPrinting(true);
    Log::setVerbose(c.verbose);
    ::testing::internal::CaptureStderr();
    for (const Line& line : c.lines) {
        if (line.level == 'E')
            Log::error(line.text);
        else
            Log::debug(line.text);
    }
    std::vector<std::string> kept = Log::lastLines(100);
    Log::clear();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.printed);
    EXPECT_EQ(kept, c.kept);
}

// A different error ends the fold of the one before, so A, B, A prints three lines, while debug
// lines leave it open. When nothing was printed in between, the count follows as a bare indented
// note. In verbose mode the x has been printed after A, so the count must name its line: "error: A
// (repeated 2 times)".
INSTANTIATE_TEST_SUITE_P(
    Log, LogFolding,
    ::testing::Values(
        FoldCase{"ErrorEveryFrame",
                 false,
                 {{'E', "A"}, {'E', "A"}, {'E', "A"}, {'E', "B"}},
                 "error: A\n  (repeated 3 times)\nerror: B\n",
                 {"A (repeated 3 times)", "B"}},
        FoldCase{"DebugLinesBetweenErrorRepeats",
                 false,
                 {{'E', "A"}, {'D', "x"}, {'E', "A"}, {'D', "x"}, {'E', "A"}, {'E', "B"}},
                 "error: A\n  (repeated 3 times)\nerror: B\n",
                 {"A (repeated 3 times)", "x (repeated 2 times)", "B"}},
        FoldCase{"VerboseNamesTheLineItCounts",
                 true,
                 {{'E', "A"}, {'D', "x"}, {'E', "A"}, {'D', "x"}, {'E', "B"}},
                 "error: A\nx\nerror: A (repeated 2 times)\nerror: B\nx (repeated 2 times)\n",
                 {"A (repeated 2 times)", "x (repeated 2 times)", "B"}},
        FoldCase{"AlternatingErrorsAreEachPrinted",
                 false,
                 {{'E', "A"}, {'E', "B"}, {'E', "A"}},
                 "error: A\nerror: B\nerror: A\n",
                 {"A", "B", "A"}},
        FoldCase{"SameTextOnTheOtherLevelDoesNotFold",
                 false,
                 {{'E', "A"}, {'D', "A"}, {'E', "A"}},
                 "error: A\n  (repeated 2 times)\n",
                 {"A (repeated 2 times)", "A"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
