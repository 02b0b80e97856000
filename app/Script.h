#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace app {

class GameRunner;

/// One word of a script line: its text (quotes removed), and as written.
struct ScriptWord {
    std::string text;
    std::string raw;
    bool quoted = false;
    std::size_t start = 0;  // offset in the line
};

/// One command line of a script.
struct ScriptLine {
    int number = 0;
    std::string text;  // without its comment
    std::vector<ScriptWord> words;

    /// The command name.
    const std::string& command() const { return words.front().text; }
    /// Number of words after the command.
    std::size_t argumentCount() const { return words.size() - 1; }
    /// Argument i (0: the first after the command).
    const ScriptWord& argument(std::size_t i) const { return words.at(i + 1); }
    /// The line as written from argument i to its end.
    std::string rest(std::size_t i) const;
};

/// An automation script: parsed and checked as a whole before it runs.
class Script {
  public:
    /// Parses text; false with one message per bad line ("SOURCE, line N: ...") in error.
    static bool parse(const std::string& text, const std::string& source, Script& out,
                      std::string& error);
    /// Reads and parses a file ("-": standard input); false with error.
    static bool load(const std::string& file, Script& out, std::string& error);

    /// Runs the lines in order on runner; the exit status: 0 at the end of the script or of the
    /// run, 1 after a failed expect, 2 after a line that could not be carried out.
    int run(GameRunner& runner) const;

    /// The command lines.
    const std::vector<ScriptLine>& lines() const { return lines_; }
    /// Where the script came from, for messages.
    const std::string& source() const { return source_; }

  private:
    std::string source_;
    std::vector<ScriptLine> lines_;
};

/// "SOURCE, line N: message".
std::string scriptMessage(const std::string& source, int line, const std::string& message);

}  // namespace app
