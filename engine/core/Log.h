#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// One kept log line; a line that repeats the last line of its level is kept once with its
/// count.
struct LogEntry {
    enum class Level { Debug, Error };
    Level level = Level::Debug;
    std::string text;
    int count = 1;
};

/// The debug and error logs. Every line is kept in memory; error lines are printed to standard
/// error, debug lines only when verbose. A line that repeats the last line of its level is
/// printed once, then its count, even when lines of the other level come between (so an error
/// raised every frame among debug lines does not flood the terminal).
class Log {
  public:
    /// Writes a debug line.
    static void debug(const std::string& text);
    /// Writes an error line.
    static void error(const std::string& text);
    /// Prints debug lines to standard error too.
    static void setVerbose(bool verbose);
    /// Turns printing to standard error on or off (tests keep quiet).
    static void setPrinting(bool printing);
    /// The kept lines, oldest first.
    static const std::vector<LogEntry>& entries();
    /// The last n lines as text, a repeated line once with " (repeated N times)".
    static std::vector<std::string> lastLines(std::size_t n);
    /// True when a kept line holds part.
    static bool contains(const std::string& part);
    /// Number of kept lines (repeats counted) that hold part.
    static int count(const std::string& part);
    /// Forgets every kept line.
    static void clear();
};

}  // namespace engine
