/*
 * Reads an automation script and carries it out in two separate stages. Parsing splits each line
 * into words, finds its command and runs that command's check, collecting every problem instead of
 * stopping at the first. Running then walks the stored lines in order and turns the first failure
 * into an exit status. Only a script that parsed without errors should be run.
 */
#include "app/Script.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ScriptCommands.h"
#include "engine/core/TextChecks.h"

namespace app {
namespace {

// Splits a line into words; false with error for an unterminated quote.
bool splitWords(const std::string& line, ScriptLine& out, std::string& error) {
    std::size_t i = 0;
    std::size_t end = line.size();
    while (i < line.size()) {
        char c = line[i];
        // A carriage return counts as a blank, so files with Windows line ends work although they
        // are opened in binary mode.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A # starts a comment only where a word could start: "a #b" has one word and a comment,
        // while "a#b" is a single word.
        if (c == '#') {
            end = i;
            break;
        }
        ScriptWord word;
        word.start = i;
        if (c == '"') {
            word.quoted = true;
            std::size_t j = i + 1;
            for (; j < line.size() && line[j] != '"'; ++j) {
                if (line[j] == '\\' && j + 1 < line.size())
                    ++j;
                word.text += line[j];
            }
            if (j >= line.size()) {
                error = "a quoted word has no closing \"";
                return false;
            }
            i = j + 1;
        } else {
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
                ++j;
            word.text = line.substr(i, j - i);
            i = j;
        }
        // The raw form keeps quotes and backslashes, while text holds the word's decoded value.
        word.raw = line.substr(word.start, i - word.start);
        out.words.push_back(std::move(word));
    }
    // The stored line ends before the comment, so rest() cannot return any of it.
    out.text = line.substr(0, end);
    return true;
}

}  // namespace

std::string ScriptLine::rest(std::size_t i) const {
    // Cuts from the original line, so quotes and inner spacing survive; only trailing blanks are
    // dropped.
    std::string tail = text.substr(argument(i).start);
    while (!tail.empty() && (tail.back() == ' ' || tail.back() == '\t' || tail.back() == '\r'))
        tail.pop_back();
    return tail;
}

std::string scriptMessage(const std::string& source, int line, const std::string& message) {
    return source + ", line " + std::to_string(line) + ": " + engine::cutForMessage(message);
}

bool Script::parse(const std::string& text, const std::string& source, Script& out,
                   std::string& error) {
    out.source_ = source;
    out.lines_.clear();
    error.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so messages give the line's position in the
        // file.
        ++number;
        ScriptLine line;
        line.number = number;
        std::string problem;
        if (const std::size_t bad = engine::invalidUtf8At(raw); bad != std::string::npos)
            problem = "not UTF-8 text (byte " + std::to_string(bad + 1) + " of the line)";
        else if (splitWords(raw, line, problem) && !line.words.empty()) {
            const ScriptCommand* command = ScriptCommands::find(line.command());
            if (!command)
                problem = "unknown command \"" + line.command() + "\"";
            else if (command->check)
                problem = command->check(line);
        }
        // Messages are joined by newlines with none at the end. Lines that passed are stored even
        // if others failed, so only the return value tells whether the script is usable.
        if (!problem.empty())
            error += (error.empty() ? "" : "\n") + scriptMessage(source, number, problem);
        else if (!line.words.empty())
            out.lines_.push_back(std::move(line));
    }
    return error.empty();
}

bool Script::load(const std::string& file, Script& out, std::string& error) {
    std::ostringstream text;
    if (file == "-") {
        text << std::cin.rdbuf();
        return parse(text.str(), "<stdin>", out, error);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script \"" + file + "\"";
        return false;
    }
    text << in.rdbuf();
    return parse(text.str(), file, out, error);
}

int Script::run(GameRunner& runner) const {
    ScriptRun run(runner, *this);
    for (const ScriptLine& line : lines_) {
        // The result is 1 for a failed expectation and 2 for a line that could not be carried out.
        // The handlers go from the specific to the general, since std::exception would also catch
        // the types derived from it.
        try {
            // The lookup needs no null test, because parse() stores only lines whose command was
            // found.
            ScriptCommands::find(line.command())->run(run, line);
            // Once the run has ended the remaining lines are skipped, and this counts as success.
            if (run.ended())
                return 0;
        } catch (const ExpectFailed& e) {
            std::cerr << scriptMessage(source_, line.number, e.what()) << "\n";
            return 1;
        } catch (const ScriptError& e) {
            std::cerr << scriptMessage(source_, line.number, e.what()) << "\n";
            return 2;
        } catch (const std::exception& e) {
            std::cerr << scriptMessage(source_, line.number,
                                       std::string("cannot be carried out: ") + e.what())
                      << "\n";
            return 2;
        }
    }
    return 0;
}

}  // namespace app
