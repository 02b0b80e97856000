/*
 * Keeps the script commands by name in one table and holds the number parsers their checks share.
 * ScriptCommands::add fills the table and find hands out its entries. ScriptRun passes frame
 * requests to the runner and remembers when the run is over.
 */
#include "app/ScriptCommands.h"

#include <charconv>
#include <cmath>
#include <map>

#include "app/GameRunner.h"

namespace app {
namespace {

std::map<std::string, ScriptCommand, std::less<>>& table() {
    // A function-local static is built on first use, so add works however early it is called.
    static std::map<std::string, ScriptCommand, std::less<>> commands;
    return commands;
}

}  // namespace

void ScriptRun::runFrames(long long n) {
    if (!runner_.runFrames(n))
        ended_ = true;
}

void ScriptRun::runSeconds(double seconds) {
    if (!runner_.runSeconds(seconds))
        ended_ = true;
}

void ScriptCommands::add(const std::string& name, ScriptHandler run, ScriptCheck check) {
    table()[name] = {std::move(run), std::move(check)};
}

const ScriptCommand* ScriptCommands::find(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

std::string checkArgumentCount(const ScriptLine& line, std::size_t least, std::size_t most,
                               const std::string& usage) {
    std::size_t n = line.argumentCount();
    return n < least || n > most ? "usage: " + usage : "";
}

bool parseInteger(const std::string& text, long long& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: 12 passes, while 12x, +12 and a value too big for long long
    // fail.
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool parseNumber(const std::string& text, double& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads inf and nan, which isfinite refuses.
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size() &&
           std::isfinite(out);
}

}  // namespace app
