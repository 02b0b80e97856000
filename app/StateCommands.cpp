/*
 * Provides the script commands that test, change and write out the state of a run. Each is
 * registered as a handler with a check, and the handlers parse their words again without error
 * handling of their own, relying on what the check let through. expect takes a fresh state
 * document from the runner, picks a value by JSON Pointer and compares it. A comparison that does
 * not hold throws ExpectFailed, while a line that cannot be carried out throws ScriptError.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/GameRunner.h"
#include "app/ScriptCommands.h"
#include "app/StateDocument.h"
#include "engine/data/JsonNesting.h"

namespace app {
namespace {

using nlohmann::json;

const char* const kOperators[] = {"==", "!=", "<", "<=", ">", ">=", "contains"};

// Equality with a little room for float rounding in numbers.
bool same(const json& a, const json& b) {
    // The tolerance is absolute up to a magnitude of 1 and relative above it. A float 0.1 read as
    // 0.10000000149 equals 0.1, since they differ by far less than 0.000001; near 1000 the room
    // grows to about 0.001.
    if (a.is_number() && b.is_number()) {
        double x = a.get<double>();
        double y = b.get<double>();
        return std::fabs(x - y) <= 1e-6 * std::max({1.0, std::fabs(x), std::fabs(y)});
    }
    if (a.is_array() && b.is_array()) {
        // The size test comes first because std::equal takes the length from a alone and would
        // read past the end of a shorter b.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](const json& p, const json& q) { return same(p, q); });
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding each key of a in b proves that the key sets match.
        if (a.size() != b.size())
            return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key()) || !same(it.value(), b.at(it.key())))
                return false;
        }
        return true;
    }
    // Strings, booleans, null and values of different types get no tolerance.
    return a == b;
}

// Looks for wanted inside actual: as part of a string, as an element of an array or as a key of an
// object. Array elements are searched in turn, so ["abc"] contains "b" although no element equals
// it. Other pairs, such as two numbers, give false.
bool holds(const json& actual, const json& wanted) {
    if (actual.is_string() && wanted.is_string())
        return actual.get_ref<const std::string&>().find(wanted.get_ref<const std::string&>()) !=
               std::string::npos;
    if (actual.is_array())
        return std::any_of(actual.begin(), actual.end(),
                           [&](const json& e) { return holds(e, wanted) || same(e, wanted); });
    if (actual.is_object() && wanted.is_string())
        return actual.contains(wanted.get<std::string>());
    return false;
}

// Whether actual OP wanted holds; false with why set when the two cannot be compared.
bool compare(const json& actual, const std::string& op, const json& wanted, std::string& why) {
    if (op == "==")
        return same(actual, wanted);
    if (op == "!=")
        return !same(actual, wanted);
    if (op == "contains")
        return holds(actual, wanted);
    int order = 0;
    if (actual.is_number() && wanted.is_number()) {
        double x = actual.get<double>();
        double y = wanted.get<double>();
        // Asks same first, so that <= and >= agree with ==: two numbers within the tolerance count
        // as equal and neither < nor > holds for them.
        order = same(actual, wanted) ? 0 : (x < y ? -1 : 1);
    } else if (actual.is_string() && wanted.is_string()) {
        // Strings are ordered character by character, not by numeric value: "10" comes before "9".
        order = actual.get<std::string>().compare(wanted.get<std::string>());
    } else {
        why = " (" + op + " compares two numbers or two strings)";
        return false;
    }
    if (op == "<")
        return order < 0;
    if (op == "<=")
        return order <= 0;
    if (op == ">")
        return order > 0;
    // Only >= is left, since checkExpect admits no operator outside kOperators.
    return order >= 0;
}

std::string checkExpect(const ScriptLine& line) {
    // Three is a minimum without a maximum, because VALUE is the rest of the line and may hold
    // spaces, as in [1, 2].
    if (line.argumentCount() < 3)
        return "usage: expect POINTER OP VALUE";
    try {
        // Built only for its exception: the constructor throws on text that is no pointer, such as
        // scene/name without the leading slash.
        json::json_pointer pointer(line.argument(0).text);
    } catch (const json::exception&) {
        return "\"" + line.argument(0).text + "\" is not a JSON Pointer (like /scene/name)";
    }
    const std::string& op = line.argument(1).text;
    if (std::find(std::begin(kOperators), std::end(kOperators), op) == std::end(kOperators))
        return "unknown operator \"" + op + "\" (one of == != < <= > >= contains)";
    // same calls itself once per level, so the depth is bounded before the value is accepted.
    if (engine::jsonTooDeepAt(line.rest(2)) != std::string::npos)
        return "the value is nested deeper than " + std::to_string(engine::kMaxJsonDepth) +
               " arrays and objects";
    if (!json::accept(line.rest(2)))
        return "\"" + line.rest(2) + "\" is not a JSON value (write a string in double quotes)";
    return "";
}

void expect(ScriptRun& run, const ScriptLine& line) {
    const json::json_pointer pointer(line.argument(0).text);
    const std::string& op = line.argument(1).text;
    const json wanted = json::parse(line.rest(2));
    const json document = run.runner().state();
    // Declared outside the try block because the failure message below needs both.
    bool found = false;
    std::string why;
    try {
        found = document.contains(pointer);
        // A pointer to nothing fails with every operator, even !=, and is reported as (missing).
        if (found && compare(document.at(pointer), op, wanted, why))
            return;
    } catch (const json::exception& e) {
        throw ScriptError("expect cannot read " + pointer.to_string() +
                          " in the state: " + e.what());
    }
    throw ExpectFailed("expect failed: " + line.text + "\n  pointer: " + pointer.to_string() +
                       "\n  wanted:  " + op + " " + jsonText(wanted) + "\n  actual:  " +
                       (found ? jsonText(document.at(pointer)) : "(missing)") + why);
}

std::string checkStore(const ScriptLine& line) {
    const std::string usage = "usage: store KEY VALUE (VALUE an int or a \"string\")";
    if (line.argumentCount() != 2)
        return usage;
    // With exceptions turned off, text that is not JSON gives a discarded value, for which
    // is_string is false.
    if (json::parse(line.argument(1).raw, nullptr, false).is_string())
        return "";
    long long number = 0;
    if (parseInteger(line.argument(1).raw, number) && number >= INT_MIN && number <= INT_MAX)
        return "";
    return usage;
}

void store(ScriptRun& run, const ScriptLine& line) {
    const std::string& key = line.argument(0).text;
    long long number = 0;
    // Raw text decides the type: store K 5 sets an int, store K "5" a string, because the quote
    // stops parseInteger. checkStore has already held the number to the int range, so the cast
    // keeps its value.
    if (parseInteger(line.argument(1).raw, number))
        run.runner().store().setInt(key, static_cast<int>(number));
    else
        run.runner().store().setString(key, json::parse(line.argument(1).raw).get<std::string>());
}

void dump(ScriptRun& run, const ScriptLine& line) {
    std::string error;
    if (!run.runner().writeState(line.argument(0).text, error))
        throw ScriptError(error);
}

}  // namespace

void addStateCommands() {
    ScriptCommands::add("expect", expect, checkExpect);
    ScriptCommands::add("store", store, checkStore);
    ScriptCommands::add("dump", dump, [](const ScriptLine& line) {
        return checkArgumentCount(line, 1, 1, "dump FILE");
    });
}

}  // namespace app
